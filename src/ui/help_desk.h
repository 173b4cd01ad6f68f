// THelpDesk: F1 in any window of the program opens the manual of the current language at the help context of
// the control that has the focus, else of its window (src/ui/help_context.h). Each program's main window owns
// one; windows whose own F1 does something else (the tools window) leave the key to themselves.
#pragma once
#include <QObject>
#include <QString>

#include "ui/help_pages.h"

class QWidget;

namespace dorvane {

// The help context of `widget`: its own, else that of the nearest parent that has one (0: none).
int HelpContextOf(const QWidget* widget);

class THelpDesk final : public QObject {
 public:
  // Watches the keys of every window of the application while it lives.
  THelpDesk(QWidget* owner, QString programDir, THelpOpener opener);
  ~THelpDesk() override;

  // "dorvane_en.chm" or "dorvane_ru.chm": the manual of that language.
  void SetHelpFile(const QString& helpFile) { helpFile_ = helpFile; }
  const QString& HelpFile() const { return helpFile_; }
  // Opens the manual at the context of `from`; at its first topic when null.
  void Show(const QWidget* from = nullptr) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* owner_;
  QString programDir_;
  THelpOpener opener_;
  QString helpFile_ = "DORVANE_EN.CHM";
};

}  // namespace dorvane
