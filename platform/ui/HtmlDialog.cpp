/*
 * Answers a request through the installed handler, or else builds a modal dialog and runs it until
 * it is closed. The handler lives in one static that SetHtmlDialogHandler swaps and ShowHtmlDialog
 * reads on each call, so a change takes effect from the next request.
 */
#include "HtmlDialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "AppHelp.h"

namespace korvalinjari {

namespace {
THtmlDialogHandler& Handler() {
  static THtmlDialogHandler handler;
  return handler;
}
}  // namespace

int ShowHtmlDialog(const THtmlDialogRequest& request) {
  if (const auto& handler = Handler()) return handler(request);
  QDialog dialog(request.Owner != nullptr ? request.Owner->window() : nullptr);
  dialog.setObjectName(QStringLiteral("HtmlDialog"));
  dialog.setWindowTitle(QString::fromStdString(request.Caption));
  dialog.setFixedSize(request.Width, request.Height);
  // The layout and widgets belong to the dialog on the stack and go with it on return.
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new QLabel(&dialog);
  text->setObjectName(QStringLiteral("HtmlLbl"));
  text->setTextFormat(Qt::RichText);
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text->setText(QString::fromStdString(request.Html));
  // The label by default only reports a clicked link, so the opening is done here.
  QObject::connect(text, &QLabel::linkActivated, &dialog,
                   [](const QString& link) { OpenUrl(link.toStdString()); });
  layout->addWidget(text, 1);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  // Escape rejects the dialog just as closing its window does, and gives 2.
  return dialog.exec() == QDialog::Accepted ? 1 : 2;
}

THtmlDialogHandler SetHtmlDialogHandler(THtmlDialogHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

}  // namespace korvalinjari
