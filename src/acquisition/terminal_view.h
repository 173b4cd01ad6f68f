// TTerminalView: the VT100 screen of the service terminal drawn in a widget (black background, silver
// fixed-pitch text of 12 pixels), and the keyboard turned into the bytes a VT100 sends.
#pragma once
#include <QByteArray>
#include <QFont>
#include <QWidget>

#include <cstdint>
#include <span>

#include "acquisition/terminal/vt_parser.h"

namespace dorvane {

class TTerminalView final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kFontPixels = 12;

  explicit TTerminalView(QWidget* parent = nullptr);
  // Bytes from the unit; the terminal's own reports go out through Typed.
  void Receive(std::span<const std::uint8_t> bytes);
  const TVtScreen& Screen() const { return screen_; }
  QSize sizeHint() const override;

 signals:
  // Bytes for the unit: typed keys and the terminal's reports.
  void Typed(const QByteArray& bytes);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool) override { return false; }  // Tab belongs to the unit

 private:
  QByteArray KeyBytes(const QKeyEvent& event) const;
  void DrawCell(QPainter& painter, int row, int column, bool cursorHere);

  TVtScreen screen_;
  TVtParser parser_;
  QFont font_;
  QFont boldFont_;
  QSize cell_;
  std::uint64_t drawnRevision_ = 0;
  int bellsRung_ = 0;
};

}  // namespace dorvane
