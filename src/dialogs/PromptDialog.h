// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The challenge's questions at their moment: the prediction before a design's first Simulate,
// the reflection after a race. The window shows it before the refresh it precedes starts, or
// once the race has been played, never inside a refresh. "Not now" leaves the answers to the
// Journal window, where they can be written at any time.

#include <QDialog>
#include <QStringList>
#include <vector>

class QPlainTextEdit;

namespace zindle {

class PromptDialog : public QDialog {
    Q_OBJECT
public:
    enum class Moment { BeforeSimulate, AfterRace };
    PromptDialog(Moment moment, const QString &challengeTitle, const QStringList &prompts, QWidget *parent = nullptr);

    // One per prompt, in order, as typed (an answer left empty is not kept).
    QStringList answers() const;
    QPlainTextEdit *answerField(int index) const { return fields_.at(static_cast<size_t>(index)); }

private:
    std::vector<QPlainTextEdit *> fields_;
};

} // namespace zindle
