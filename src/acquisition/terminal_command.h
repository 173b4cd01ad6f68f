// TTerminalCommand: the main window's hidden menu holding "Terminal" (Ctrl+Shift+F12), which opens the
// service terminal modally, placed at the top of the main window's working area. The menu and its command
// are disabled while an acquisition mode is engaged.
#pragma once
#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QMainWindow;
class QMenu;

namespace dorvane {

class TAcquisitionSession;

class TTerminalCommand final : public QObject {
  Q_OBJECT
 public:
  // `modeActions`: the checkable commands of the acquisition modes; any of them checked means engaged.
  TTerminalCommand(QMainWindow& main, QAction& terminal, std::vector<QAction*> modeActions,
                   TAcquisitionSession& session, QString capturePath, QObject* parent = nullptr);

  QMenu& HiddenMenu() { return *menu_; }
  const QString& CapturePath() const { return capturePath_; }
  void OpenTerminal();

 private:
  void FollowModes();

  QMainWindow& main_;
  QAction& terminal_;
  std::vector<QAction*> modeActions_;
  TAcquisitionSession& session_;
  QString capturePath_;
  QMenu* menu_ = nullptr;
};

}  // namespace dorvane
