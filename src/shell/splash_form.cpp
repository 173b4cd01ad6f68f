/*
 * Builds the fixed-size splash and About dialog: a raised frame holding the splash picture and
 * three labels at absolute positions. Any mouse press over it closes it. The version text is
 * written when the dialog is shown, and the status label is updated during start-up through
 * ShowInitialisation. Link activation goes to the openAddress hook when it is set, otherwise to
 * the desktop's URL handler.
 */
#include "shell/splash_form.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/pictures.h"

namespace dorvane {

// DORVANE_VERSION must be defined by the build as a string literal.
QString ProgramVersion() { return QStringLiteral(DORVANE_VERSION); }

TSplashForm::TSplashForm(QWidget* parent, QString version) : QDialog(parent), version_(std::move(version)) {
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setObjectName("TSplashForm");
  setFixedSize(433, 271);
  setStyleSheet("TSplashForm { background: white; }");
  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(2);
  // The frame covers the whole 433×271 dialog. The picture is placed 2 px inside it (429 = 433 −
  // 4) so the 2 px frame line stays visible.
  panel->setGeometry(rect());
  auto* picture = new QLabel(panel);
  picture->setPixmap(Picture("splash", QSize(429, 267)));
  picture->setGeometry(2, 2, 429, 267);
  versionLabel = new QLabel(panel);
  versionLabel->setGeometry(26, 236, 150, 18);
  linkLabel = new QLabel(panel);
  linkLabel->setText(QString("<a href=\"%1\" style=\"color:#0000ff;\">%1</a>").arg(kMakerAddress));
  linkLabel->setToolTip(tr("Visit the maker's web site"));
  linkLabel->setCursor(Qt::PointingHandCursor);
  linkLabel->setGeometry(210, 236, 200, 18);
  linkLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  statusLabel = new QLabel(panel);
  statusLabel->setGeometry(26, 216, 380, 18);
  statusLabel->setStyleSheet("color: #3a2a1a;");
  // When set, the hook replaces the desktop open entirely.
  connect(linkLabel, &QLabel::linkActivated, this, [this](const QString& address) {
    if (openAddress) {
      openAddress(address);
    } else {
      QDesktopServices::openUrl(QUrl(address));
    }
  });
  // The link label is left out so a press on it follows the link instead of closing the window.
  for (QWidget* clickable : {static_cast<QWidget*>(panel), static_cast<QWidget*>(picture),
                             static_cast<QWidget*>(versionLabel), static_cast<QWidget*>(statusLabel)}) {
    clickable->installEventFilter(this);
  }
}

void TSplashForm::ShowInitialisation(const QString& name) {
  statusLabel->setText(tr("Initialisation: %1").arg(name));
  // repaint draws at once instead of waiting for the event loop, so the text appears while
  // start-up work goes on.
  statusLabel->repaint();
}

void TSplashForm::showEvent(QShowEvent* event) {
  // Written on each showing, so a window shown again repeats the same text.
  versionLabel->setText(version_.isEmpty() ? tr("Absent version info") : "ver.: " + version_);
  QDialog::showEvent(event);
}

void TSplashForm::mousePressEvent(QMouseEvent* event) {
  close();
  event->accept();
}

bool TSplashForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    close();
    // Returning true keeps the press from reaching the child after the window is closed.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace dorvane
