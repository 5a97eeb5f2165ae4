// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChallengePrompts.h"

#include "ChallengeView.h"
#include "JournalView.h"
#include "MainWindow.h"
#include "dialogs/PromptDialog.h"

#include <QPointer>
#include <QTimer>

namespace zindle {

void ChallengePrompts::beforeSimulate()
{
    // Through the view, which says so when the design's journal could not be read.
    window_.journal().follow();
    DesignJournals &journals = window_.journal().journals();
    // A journal that could not be read may well hold earlier runs: the prediction would come
    // too late, and asking it is no better than not.
    if (journals.journal().versions.empty() && journals.readError().isEmpty())
        ask(PromptWhen::BeforeFirstSimulation);
}

void ChallengePrompts::raceShown()
{
    // Through the view, which says so when the design's journal could not be read.
    window_.journal().follow();
    DesignJournals &journals = window_.journal().journals();
    const QString key = journals.key();
    if (notNowAfterRace_.count(key))
        return;
    // The race's picture ends inside the player's own callback; a dialog there would run the
    // event loop under it.
    QTimer::singleShot(0, &window_, [this, key] { askAfterRace(key); });
}

void ChallengePrompts::askAfterRace(const QString &designKey)
{
    if (window_.closing() || window_.refreshing() || window_.CurrentMode() != SheetMode::Race)
        return;
    // Through the view, which says so when the design's journal could not be read.
    window_.journal().follow();
    DesignJournals &journals = window_.journal().journals();
    if (journals.key() != designKey)
        return;
    if (!ask(PromptWhen::AfterRace))
        notNowAfterRace_.insert(designKey);
}

bool ChallengePrompts::ask(PromptWhen when)
{
    const std::shared_ptr<const Challenge> challenge = window_.challenges().challenge();
    if (!challenge)
        return true;
    const DesignJournal &journal = window_.journal().journals().journal();
    QStringList prompts;
    for (const ChallengePrompt &prompt : challenge->prompts) {
        const JournalAnswer *answer = journal.answerTo(prompt.text);
        if (prompt.when == when && !prompt.text.trimmed().isEmpty() && (!answer || answer->answer.trimmed().isEmpty()))
            prompts << prompt.text;
    }
    if (prompts.isEmpty())
        return true;
    PromptDialog dialog(when == PromptWhen::AfterRace ? PromptDialog::Moment::AfterRace
                                                      : PromptDialog::Moment::BeforeSimulate,
                        challenge->title, prompts, &window_);
    if (window_.runModalDialog(dialog) != QDialog::Accepted)
        return false;
    window_.journal().keepAnswers(prompts, dialog.answers());
    return true;
}

} // namespace zindle
