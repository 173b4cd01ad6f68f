// The one door through which windows show message boxes and file dialogs. The program installs the real
// one; tests install TScriptedDialogs, so no modal box ever blocks a test.
#pragma once
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

#include "profile/messages.h"

class QFileDialog;
class QPrinter;
class QWidget;

namespace dorvane {

enum class TTellKind { Error, Warning, Information };

struct TFileChoice {
  bool save = false;
  QString title;
  QString filter;         // Qt form: "Profiles (*.zarn);;All files (*)"
  QString defaultSuffix;  // without dot
  QString directory;
  QString selectedFile;
  bool confirmOverwrite = true;
  int helpContext = 0;  // the manual's topic while the dialog is open (0: that of its parent)
  // Extends the real dialog before it is shown (for instance with a preview panel).
  std::function<void(QFileDialog&)> prepare;
};

class TDialogs {
 public:
  virtual ~TDialogs() = default;
  // Error boxes carry a single Cancel button, as file-format errors are shown.
  virtual void Tell(QWidget* parent, const QString& text, TTellKind kind) = 0;
  virtual QMessageBox::StandardButton Ask(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton) = 0;
  // Empty when cancelled.
  virtual QString ChooseFile(QWidget* parent, const TFileChoice& choice) = 0;
  // Several existing files at once; empty when cancelled. By default the single choice.
  virtual QStringList ChooseFiles(QWidget* parent, const TFileChoice& choice);
  // The print dialog (printer, its set-up, or a PDF file) on `printer`; false when cancelled.
  virtual bool SetUpPrinter(QWidget* parent, QPrinter& printer) = 0;

  static TDialogs& Current();
  // Installs another implementation; returns the previous one.
  static std::unique_ptr<TDialogs> Install(std::unique_ptr<TDialogs> dialogs);
};

class TRealDialogs final : public TDialogs {
 public:
  void Tell(QWidget* parent, const QString& text, TTellKind kind) override;
  QMessageBox::StandardButton Ask(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                                  QMessageBox::StandardButton defaultButton) override;
  QString ChooseFile(QWidget* parent, const TFileChoice& choice) override;
  QStringList ChooseFiles(QWidget* parent, const TFileChoice& choice) override;
  bool SetUpPrinter(QWidget* parent, QPrinter& printer) override;
};

// Records what would have been shown and answers from queues (default: the default button, no file).
class TScriptedDialogs final : public TDialogs {
 public:
  void Tell(QWidget* parent, const QString& text, TTellKind kind) override;
  QMessageBox::StandardButton Ask(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                                  QMessageBox::StandardButton defaultButton) override;
  QString ChooseFile(QWidget* parent, const TFileChoice& choice) override;
  // Answers from `fileLists` while it holds any, else as ChooseFile.
  QStringList ChooseFiles(QWidget* parent, const TFileChoice& choice) override;
  // Prints to the next PDF file of `printerFiles`; cancelled when there is none.
  bool SetUpPrinter(QWidget* parent, QPrinter& printer) override;

  QStringList told;
  QStringList asked;
  std::deque<TFileChoice> fileRequests;
  std::deque<QMessageBox::StandardButton> answers;
  std::deque<QString> files;
  std::deque<QStringList> fileLists;
  int printerRequests = 0;
  std::deque<QString> printerFiles;
};

// The model's messages shown through the current dialogs.
class TFacadeMessages final : public TMessages {
 public:
  explicit TFacadeMessages(QWidget* parent = nullptr) : parent_(parent) {}
  void ShowError(const TUserText& text) override;
  void ShowInfo(const TUserText& text) override;
  bool Confirm(const TUserText& text) override;

 private:
  QWidget* parent_;
};

}  // namespace dorvane
