// The splash window shown while the program starts; the same window is Help > About. A click or Esc
// closes it; its link opens the maker's web site.
#pragma once
#include <QDialog>
#include <functional>

class QLabel;

namespace dorvane {

inline constexpr const char* kMakerAddress = "https://dorvane.example.org";

class TSplashForm final : public QDialog {
  Q_OBJECT
 public:
  // version: the four numbers of the program's version; empty shows "Absent version info".
  explicit TSplashForm(QWidget* parent, QString version);

  // "Initialisation: %s" for each plug-in the registry takes in.
  void ShowInitialisation(const QString& name);
  // Replaces the shell's "open" of the link (tests).
  std::function<void(const QString& address)> openAddress;

  QLabel* versionLabel;
  QLabel* linkLabel;
  QLabel* statusLabel;

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString version_;
};

// The program's version from the build: "major.minor.release.build".
QString ProgramVersion();

}  // namespace dorvane
