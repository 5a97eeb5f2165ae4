// SPDX-License-Identifier: GPL-3.0-or-later
#include "PromptDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zindle {

PromptDialog::PromptDialog(Moment moment, const QString &challengeTitle, const QStringList &prompts, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PromptDialog"));
    setWindowTitle(moment == Moment::BeforeSimulate ? tr("Before you simulate") : tr("After the race"));
    auto *layout = new QVBoxLayout(this);
    if (!challengeTitle.isEmpty()) {
        auto *title = new QLabel(challengeTitle.toHtmlEscaped(), this);
        title->setTextFormat(Qt::RichText);
        QFont font = title->font();
        font.setBold(true);
        title->setFont(font);
        layout->addWidget(title);
    }
    for (const QString &prompt : prompts) {
        auto *question = new QLabel(prompt, this);
        question->setTextFormat(Qt::PlainText);
        question->setWordWrap(true);
        layout->addWidget(question);
        auto *field = new QPlainTextEdit(this);
        field->setTabChangesFocus(true);
        field->setAccessibleName(prompt);
        field->setMinimumHeight(field->fontMetrics().lineSpacing() * 4);
        question->setBuddy(field);
        layout->addWidget(field);
        fields_.push_back(field);
    }
    auto *hint = new QLabel(tr("Your answers are kept in the design's journal (Modes > Journal...), where you can "
                               "change them later."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Keep my answers"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("KeepAnswers"));
    buttons->addButton(tr("Not now"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("NotNow"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    if (!fields_.empty())
        fields_.front()->setFocus();
    resize(480, sizeHint().height());
}

QStringList PromptDialog::answers() const
{
    QStringList texts;
    for (const QPlainTextEdit *field : fields_)
        texts << field->toPlainText();
    return texts;
}

} // namespace zindle
