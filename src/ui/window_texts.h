// The fixed texts of a window's controls, kept untranslated so that the window's RetranslateUi gives them again
// in the current language. Mark each source with QT_TR_NOOP inside the window's class so the translation
// update finds it under the window's context.
#pragma once
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QObject;
class QWidget;

namespace dorvane {

class TWindowTexts {
 public:
  explicit TWindowTexts(const char* context) : context_(context) {}

  // Sets the caption now and after every Apply; returns the control.
  template <class T>
  T* Text(T* control, const char* source) {
    Remember(control, [control, source, this] { SetCaption(control, Translate(source)); });
    return control;
  }
  // The same for the hint (tool tip).
  template <class T>
  T* Hint(T* control, const char* source) {
    Remember(control, [control, source, this] { control->setToolTip(Translate(source)); });
    return control;
  }
  // Gives every remembered text again in the current language.
  void Apply() const;
  QString Translate(const char* source) const;

 private:
  static void SetCaption(QAbstractButton* control, const QString& text);
  static void SetCaption(QAction* control, const QString& text);
  static void SetCaption(QGroupBox* control, const QString& text);
  static void SetCaption(QLabel* control, const QString& text);
  static void SetCaption(QMenu* control, const QString& text);
  void Remember(QObject* control, std::function<void()> apply);

  const char* context_;
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> texts_;
};

}  // namespace dorvane
