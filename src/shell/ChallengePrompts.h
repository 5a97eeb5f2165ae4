// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open challenge's prompts, asked at their moment: the prediction when the student first
// simulates a design (before its Simulate refresh starts, since a dialog runs the event loop),
// the reflection once a race has been played. A prompt already answered in the design's journal
// is not asked again; "Not now" after a race is not asked again of that design in this run.
// The answers go into the journal, as those typed in the Journal window do.

#include <QString>
#include <set>

namespace zindle {

class MainWindow;
enum class PromptWhen;

class ChallengePrompts {
public:
    explicit ChallengePrompts(MainWindow &window) : window_(window) {}

    // Before a Simulate the student asked for: the prediction, if this design was never simulated.
    void beforeSimulate();
    // A race has been played: the reflection is asked as soon as the window is idle again, if
    // the race is still what the window shows.
    void raceShown();

private:
    void askAfterRace(const QString &designKey);
    // Asks the prompts of `when` not yet answered; false when the student chose "Not now".
    bool ask(PromptWhen when);

    MainWindow &window_;
    std::set<QString> notNowAfterRace_;
};

} // namespace zindle
