// TLinkLights: the main window's traffic lights Rx, Tx and Bt (CTS), shown and driven only while the link
// is open. Rx and Tx light red while bytes pass and fall back to green one clock tick after the last.
#pragma once
#include <QTimer>
#include <QWidget>

class QLabel;

namespace dorvane {

class TAcquisitionSession;

class TLinkLights final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kFallBackMs = 55;
  static constexpr int kLampSize = 13;

  explicit TLinkLights(TAcquisitionSession& session, QWidget* parent = nullptr);
  void Received();
  void Sent();
  void Cts(bool asserted);
  QColor RxColor() const { return rx_.color; }
  QColor TxColor() const { return tx_.color; }
  QColor BtColor() const { return bt_.color; }
  // The fall-back timers, so tests can fire them.
  QTimer& RxTimer() { return rx_.timer; }
  QTimer& TxTimer() { return tx_.timer; }

 private:
  struct TLamp {
    QLabel* lamp = nullptr;
    QColor color;
    QTimer timer;
  };
  void AddLamp(TLamp& lamp, const QString& label);
  void Light(TLamp& lamp, const QColor& color);
  void Flash(TLamp& lamp);
  void LinkOpenChanged(bool open);

  TLamp rx_, tx_, bt_;
};

}  // namespace dorvane
