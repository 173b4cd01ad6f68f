// The program's pictures: toolbar icons, radar-model pictures, the four screen cursors, the background
// and the splash picture, all drawn as SVG and built into the program.
#pragma once
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace dorvane {

// Makes the built-in pictures available; safe to call more than once.
void LoadPictures();
QIcon PictureIcon(const QString& name);
QPixmap Picture(const QString& name, const QSize& size);

// Screen cursors 1 "HANDOPEN", 2 "HANDCLOSE", 3 "CROSSPOINT", 4 "TOPODEL"; any other number: the arrow.
QCursor ScreenCursor(int number);

// The radar model's picture name, small ("JEB2_300_M") or large ("JEB2_300"); empty for other values.
QString TypeGPRPictureName(int typeGPR, bool small);

}  // namespace dorvane
