/*
 * Implements the dialog facade. A process-wide slot holds the current TDialogs. TRealDialogs shows
 * Qt message boxes, file dialogs and the print dialog. TScriptedDialogs records each request and
 * answers from prepared queues. TFacadeMessages sends the model's messages through whichever
 * implementation is current. Install swaps the slot, so later calls to Current() reach the
 * replacement, and the caller gets the previous implementation back to restore it.
 */
#include "ui/dialog_facade.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/help_context.h"
#include "ui/translated_text.h"

namespace dorvane {
namespace {

// A function-local static, created with the real dialogs on first use, whether that comes through
// Current or Install.
std::unique_ptr<TDialogs>& Slot() {
  static std::unique_ptr<TDialogs> dialogs = std::make_unique<TRealDialogs>();
  return dialogs;
}

}  // namespace

TDialogs& TDialogs::Current() { return *Slot(); }

// After the swap, `dialogs` holds the previous implementation, which the caller now owns.
std::unique_ptr<TDialogs> TDialogs::Install(std::unique_ptr<TDialogs> dialogs) {
  std::swap(Slot(), dialogs);
  return dialogs;
}

void TRealDialogs::Tell(QWidget* parent, const QString& text, TTellKind kind) {
  // Each box is titled with the application name.
  const QString title = QApplication::applicationName();
  switch (kind) {
    case TTellKind::Error: QMessageBox::critical(parent, title, text, QMessageBox::Cancel); break;
    case TTellKind::Warning: QMessageBox::warning(parent, title, text); break;
    case TTellKind::Information: QMessageBox::information(parent, title, text); break;
  }
}

QMessageBox::StandardButton TRealDialogs::Ask(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton) {
  return QMessageBox::question(parent, QApplication::applicationName(), text, buttons, defaultButton);
}

namespace {

// Save mode always uses AnyFile, and `openMode` applies only when opening. A cancelled dialog
// returns an empty list, which both callers turn into "cancelled".
QStringList RunFileDialog(QWidget* parent, const TFileChoice& choice, QFileDialog::FileMode openMode) {
  QFileDialog dialog(parent, choice.title, choice.directory, choice.filter);
  dialog.setAcceptMode(choice.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(choice.save ? QFileDialog::AnyFile : openMode);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The option is the inverse of confirmOverwrite, so the default of true keeps Qt's overwrite
  // question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !choice.confirmOverwrite);
  if (!choice.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(choice.defaultSuffix);
  if (!choice.selectedFile.isEmpty()) dialog.selectFile(choice.selectedFile);
  // A helpContext of 0 sets nothing, so the parent's topic stays in effect.
  if (choice.helpContext > 0) dialog.setProperty(kHelpContextProperty, choice.helpContext);
  if (choice.prepare) choice.prepare(dialog);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

}  // namespace

// Used by implementations that do not override it: one chosen file becomes a one-element list, and
// a cancel becomes an empty list.
QStringList TDialogs::ChooseFiles(QWidget* parent, const TFileChoice& choice) {
  const QString file = ChooseFile(parent, choice);
  return file.isEmpty() ? QStringList{} : QStringList{file};
}

QString TRealDialogs::ChooseFile(QWidget* parent, const TFileChoice& choice) {
  const QStringList files = RunFileDialog(parent, choice, QFileDialog::ExistingFile);
  return files.isEmpty() ? QString() : files.first();
}

QStringList TRealDialogs::ChooseFiles(QWidget* parent, const TFileChoice& choice) {
  return RunFileDialog(parent, choice, QFileDialog::ExistingFiles);
}

bool TRealDialogs::SetUpPrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setProperty(kHelpContextProperty, help::kPrint);
  return dialog.exec() == QDialog::Accepted;
}

void TScriptedDialogs::Tell(QWidget*, const QString& text, TTellKind) { told << text; }

QMessageBox::StandardButton TScriptedDialogs::Ask(QWidget*, const QString& text, QMessageBox::StandardButtons,
                                                  QMessageBox::StandardButton defaultButton) {
  asked << text;
  // An empty queue answers with the default button. For example, the tools question with default
  // Yes is answered Yes.
  if (answers.empty()) return defaultButton;
  const auto answer = answers.front();
  answers.pop_front();
  return answer;
}

QString TScriptedDialogs::ChooseFile(QWidget*, const TFileChoice& choice) {
  // The request is recorded even when no file is queued, and the call then counts as cancelled.
  fileRequests.push_back(choice);
  if (files.empty()) return {};
  const QString file = files.front();
  files.pop_front();
  return file;
}

bool TScriptedDialogs::SetUpPrinter(QWidget*, QPrinter& printer) {
  ++printerRequests;
  if (printerFiles.empty()) return false;
  // A granted request prints to a PDF file, so tests can inspect the output.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printerFiles.front());
  printerFiles.pop_front();
  return true;
}

QStringList TScriptedDialogs::ChooseFiles(QWidget* parent, const TFileChoice& choice) {
  // With no queued lists this falls back to the base version, whose ChooseFile call records the
  // request. Either path records exactly one request per call.
  if (fileLists.empty()) return TDialogs::ChooseFiles(parent, choice);
  fileRequests.push_back(choice);
  const QStringList chosen = fileLists.front();
  fileLists.pop_front();
  return chosen;
}

void TFacadeMessages::ShowError(const TUserText& text) {
  TDialogs::Current().Tell(parent_, Translated(text), TTellKind::Error);
}

void TFacadeMessages::ShowInfo(const TUserText& text) {
  TDialogs::Current().Tell(parent_, Translated(text), TTellKind::Information);
}

bool TFacadeMessages::Confirm(const TUserText& text) {
  // The default is No, so this returns true only on an explicit Yes; with an empty script queue it
  // returns false.
  return TDialogs::Current().Ask(parent_, Translated(text), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace dorvane
