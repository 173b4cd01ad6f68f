/*
 * Builds three lamps in a row, each a small coloured square beside its caption, driven by the
 * session's traffic, CTS and open-state signals. Rx and Tx flash red on each transfer, and a
 * single-shot timer per lamp turns them green again. Bt follows CTS.
 */
#include "acquisition/link_lights.h"

#include <QHBoxLayout>
#include <QLabel>

#include "acquisition/acquisition_session.h"

namespace dorvane {

TLinkLights::TLinkLights(TAcquisitionSession& session, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 0, 2, 0);
  row->setSpacing(3);
  AddLamp(rx_, "Rx");
  AddLamp(tx_, "Tx");
  AddLamp(bt_, "Bt");
  Light(bt_, Qt::darkBlue);
  connect(&session, &TAcquisitionSession::Traffic, this, [this](bool received) { received ? Received() : Sent(); });
  connect(&session, &TAcquisitionSession::CtsState, this, &TLinkLights::Cts);
  connect(&session, &TAcquisitionSession::LinkOpenChanged, this, &TLinkLights::LinkOpenChanged);
  setVisible(session.LinkOpen());
}

void TLinkLights::AddLamp(TLamp& lamp, const QString& label) {
  lamp.lamp = new QLabel(this);
  lamp.lamp->setFixedSize(kLampSize, kLampSize);
  layout()->addWidget(lamp.lamp);
  layout()->addWidget(new QLabel(label, this));
  lamp.timer.setSingleShot(true);
  lamp.timer.setInterval(kFallBackMs);
  // The lambda holds a reference to a member lamp, which stays valid as long as the widget.
  connect(&lamp.timer, &QTimer::timeout, this, [this, &lamp] { Light(lamp, Qt::green); });
  Light(lamp, Qt::green);
}

void TLinkLights::Light(TLamp& lamp, const QColor& color) {
  lamp.color = color;
  lamp.lamp->setStyleSheet(QString("background:%1;border:1px solid gray;border-radius:6px").arg(color.name()));
}

void TLinkLights::Flash(TLamp& lamp) {
  Light(lamp, Qt::red);
  // Restarting the timer on each flash keeps a lamp red under steady traffic until 55 ms after the
  // last transfer.
  lamp.timer.start();
}

void TLinkLights::Received() { Flash(rx_); }
void TLinkLights::Sent() { Flash(tx_); }
void TLinkLights::Cts(bool asserted) { Light(bt_, asserted ? Qt::cyan : Qt::darkBlue); }

void TLinkLights::LinkOpenChanged(bool open) {
  setVisible(open);
  // Closing stops pending fall-backs and resets Rx and Tx, so a reopened link starts green; Bt
  // keeps its last colour.
  if (!open) {
    rx_.timer.stop();
    tx_.timer.stop();
    Light(rx_, Qt::green);
    Light(tx_, Qt::green);
  }
}

}  // namespace dorvane
