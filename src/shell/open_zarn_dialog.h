// The open dialog of profiles: Qt's own file dialog (not the desktop's) with a preview panel on its right
// that shows the selected profile's or settings file's main settings, radar model and a small picture.
#pragma once
#include <QFrame>
#include <QObject>
#include <QString>

class QFileDialog;
class QGroupBox;
class QLabel;

namespace dorvane {

class TZarnPreviewPanel final : public QFrame {
  Q_OBJECT
 public:
  explicit TZarnPreviewPanel(QWidget* parent = nullptr);
  // The selection changed to this path: reads the file unless it is the one shown.
  void ShowFile(const QString& path);

  QLabel* typeGPRLabel;
  QLabel* typeGPRPicture;
  QLabel* nameLabel;
  QLabel* previewImage;
  QLabel* startLabel;
  QLabel* stopLabel;
  QLabel* sumLabel;
  QLabel* overStapLabel;
  QLabel* spanLabel;

 private:
  void ClearLabels();

  QString shownPath_;
};

class TOpenZarnDialog final : public QObject {
  Q_OBJECT
 public:
  explicit TOpenZarnDialog(QWidget* owner);

  QString filter;  // empty: profiles and settings files, in the language of the moment
  QString title;   // empty: "Open Zarn File", in the language of the moment
  QString defaultExt = "zarn";
  QString initialDir;  // empty: where the dialog was last used

  // Shows the dialog; the chosen file or empty when cancelled.
  QString Execute();
  QString FileName() const { return fileName_; }
  // Where the dialog was last used; the start folder while initialDir is empty.
  QString LastFolder() const { return lastDir_; }
  void SetLastFolder(const QString& folder) { lastDir_ = folder; }
  // Adds the preview panel to a file dialog and follows its selection.
  static void AttachPreview(QFileDialog& dialog);

 private:
  QWidget* owner_;
  QString fileName_;
  QString lastDir_;
};

}  // namespace dorvane
