// SPDX-License-Identifier: GPL-3.0-or-later
// The challenge's prompts at their moment: the prediction before a design's first Simulate
// refresh has started, the reflection once its race has been played; answers go into the
// design's journal, and a question answered or put off is not asked again.

#include "GuiTestSupport.h"

#include "dialogs/PromptDialog.h"
#include "files/ChallengeFile.h"
#include "shell/ChallengeView.h"
#include "shell/JournalView.h"
#include "support/WorkspaceBytes.h"

#include <QPlainTextEdit>

namespace zindle::test {
namespace {

const QString Prediction = QStringLiteral("How long will your car take to 15 ft?");
const QString Reflection = QStringLiteral("What would you change after the race?");

struct Asked {
    QString title;
    QStringList questions;
    bool simulatedBefore = false, refreshing = false;
    SheetMode mode = SheetMode::Design;
};

struct PromptWindow {
    StartedWindow s;
    MainWindow &w;
    QTemporaryDir folder;
    std::vector<Asked> asked;
    QString answer; // typed into every field; empty: "Not now"

    PromptWindow() : w(s.w())
    {
        Challenge challenge;
        challenge.title = QStringLiteral("Fast & far");
        challenge.prompts = {{Prediction, PromptWhen::BeforeFirstSimulation}, {Reflection, PromptWhen::AfterRace}};
        const QString path = folder.filePath("c.json");
        EXPECT_TRUE(WriteChallenge(path, challenge).ok);
        EXPECT_TRUE(w.challenges().OpenChallengeFile(path));
        s.other = [this](QDialog &dialog) {
            auto *prompt = qobject_cast<PromptDialog *>(&dialog);
            if (!prompt)
                return int(QDialog::Rejected);
            Asked a{dialog.windowTitle(), {}, false, w.refreshing(), w.CurrentMode()};
            for (QLabel *label : dialog.findChildren<QLabel *>())
                if (label->buddy())
                    a.questions << label->text();
            for (SheetMode mode : refreshLog(w))
                a.simulatedBefore = a.simulatedBefore || mode == SheetMode::Simulate;
            asked.push_back(a);
            if (answer.isEmpty())
                return int(QDialog::Rejected);
            prompt->answerField(0)->setPlainText(answer);
            return int(QDialog::Accepted);
        };
    }
    QString answerTo(const QString &prompt)
    {
        const JournalAnswer *a = w.journal().journals().journal().answerTo(prompt);
        return a ? a->answer : QString();
    }
    void idle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
};

TEST(ChallengePrompts, ThePredictionIsAskedBeforeTheFirstSimulateOfEachDesignOnly)
{
    PromptWindow t;
    t.answer = QStringLiteral("About 3 s");
    t.w.action("SimulatePos")->trigger();
    ASSERT_EQ(t.asked.size(), 1u);
    EXPECT_EQ(t.asked[0].title, "Before you simulate");
    EXPECT_EQ(t.asked[0].questions, QStringList{Prediction});
    EXPECT_FALSE(t.asked[0].simulatedBefore) << "asked before the refresh, not inside it";
    EXPECT_EQ(t.w.CurrentMode(), SheetMode::Simulate);
    EXPECT_EQ(t.answerTo(Prediction), "About 3 s");
    EXPECT_EQ(t.w.journal().journals().journal().versions.size(), 1u);

    t.w.action("SimulatePos")->trigger();
    EXPECT_EQ(t.asked.size(), 1u) << "answered";

    // Put off on another design: its Simulate runs all the same, and it is never simulated
    // for the first time again.
    t.w.DesignListClick(1);
    t.answer.clear();
    t.w.action("SimulatePos")->trigger();
    ASSERT_EQ(t.asked.size(), 2u);
    EXPECT_TRUE(t.answerTo(Prediction).isEmpty());
    EXPECT_EQ(t.w.CurrentMode(), SheetMode::Simulate);
    t.w.action("SimulatePos")->trigger();
    EXPECT_EQ(t.asked.size(), 2u);
}

TEST(ChallengePrompts, TheReflectionIsAskedOnceTheRaceHasBeenPlayedAndNotAgainWhenPutOff)
{
    PromptWindow t;
    t.w.action("RacePos")->trigger();
    ASSERT_TRUE(waitUntil([&] { return !t.asked.empty(); }));
    EXPECT_EQ(t.asked[0].title, "After the race");
    EXPECT_EQ(t.asked[0].questions, QStringList{Reflection});
    EXPECT_FALSE(t.asked[0].refreshing);
    EXPECT_EQ(t.asked[0].mode, SheetMode::Race);

    t.w.action("RacePos")->trigger();
    t.idle();
    EXPECT_EQ(t.asked.size(), 1u) << "put off for this design";

    t.w.DesignListClick(2);
    t.answer = QStringLiteral("A lighter body");
    t.w.action("RacePos")->trigger();
    ASSERT_TRUE(waitUntil([&] { return t.asked.size() == 2; }));
    EXPECT_EQ(t.answerTo(Reflection), "A lighter body");
    t.w.action("RacePos")->trigger();
    t.idle();
    EXPECT_EQ(t.asked.size(), 2u) << "answered";
}

} // namespace
} // namespace zindle::test
