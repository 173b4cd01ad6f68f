// TDepthgainDialog: the gain curve beside the profile window, its rows level with the radargram's rows.
// Right click adds a point, Ctrl+click deletes one, dragging moves one; "Null" straightens the curve.
#pragma once
#include <QCursor>
#include <QImage>
#include <QWidget>

#include "plugins/common/parameter_form.h"

class QPushButton;

namespace dorvane::depthgain {

class TDepthgain;
class TDepthgainDialog;

// The curve's picture; passes the mouse to the dialog in curve coordinates.
class TCurveArea final : public QWidget {
  Q_OBJECT

 public:
  explicit TCurveArea(TDepthgainDialog& dialog);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TDepthgainDialog& dialog_;
};

class TDepthgainDialog final : public TParameterForm<TDepthgain> {
  Q_OBJECT

 public:
  TDepthgainDialog(TDepthgain& tool, QWidget* parent);

  QPushButton* NullButton() const { return nullButton_; }
  TCurveArea* CurveArea() const { return curveArea_; }
  const QImage& Picture() const { return picture_; }
  int SelectedPoint() const { return selected_; }
  // Sizes the curve to the radargram's rows on screen and moves the dialog level with them.
  void Align();

  // Mouse and keys in curve coordinates.
  void CurvePressed(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void CurveDragged(int x, int y, Qt::MouseButtons buttons);
  void CurveHovered(int x, int y, Qt::KeyboardModifiers modifiers);
  void NullClicked();

 protected:
  void LoadParameters() override;
  void RetranslateUi() override;
  void PlaceOnScreen() override {}
  void EscapePressed() override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void FitOnShow();
  bool ReachesBelowScreen() const;
  void Draw();
  void UpdateCursor(int x, int y, Qt::KeyboardModifiers modifiers);
  void ProcessEvents();

  QPushButton* nullButton_;
  TCurveArea* curveArea_;
  QImage picture_;
  int selected_ = -1;
  QPoint lastHover_{-100, -100};
  QCursor moveCursor_;
  QCursor deleteCursor_;
};

}  // namespace dorvane::depthgain
