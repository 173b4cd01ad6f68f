/*
 * Loads pictures built into the program under the resource prefix :/pictures/: as icons, as SVG
 * drawn onto transparent pixmaps of a requested size, or as cursors made from those pixmaps. Every
 * public function calls LoadPictures first, so callers need no set order of start-up. The resource
 * registration sits in a static function outside the namespace, as Q_INIT_RESOURCE requires.
 */
#include "shell/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

static void InitPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace dorvane {
namespace {

QString ResourcePath(const QString& name) { return ":/pictures/" + name; }

}  // namespace

void LoadPictures() { InitPictureResources(); }

QIcon PictureIcon(const QString& name) {
  LoadPictures();
  return QIcon(ResourcePath(name));
}

QPixmap Picture(const QString& name, const QSize& size) {
  LoadPictures();
  QSvgRenderer renderer(ResourcePath(name));
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  // A missing or unreadable SVG still gives a pixmap of the requested size, fully transparent, not
  // a null one.
  if (!renderer.isValid()) return pixmap;
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

QCursor ScreenCursor(int number) {
  struct TCursorPicture {
    const char* name;
    int hotX, hotY;
  };
  static const TCursorPicture kCursors[] = {{"HANDOPEN", 14, 12}, {"HANDCLOSE", 14, 14}, {"CROSSPOINT", 16, 16},
                                            {"TOPODEL", 2, 2}};
  // Numbers are 1-based: 1 selects kCursors[0]. Zero, negatives and 5 or more fall back to the
  // standard arrow. Hot spots are pixel positions in the 32×32 picture.
  if (number < 1 || number > 4) return QCursor(Qt::ArrowCursor);
  const auto& cursor = kCursors[number - 1];
  return QCursor(Picture(cursor.name, QSize(32, 32)), cursor.hotX, cursor.hotY);
}

QString TypeGPRPictureName(int typeGPR, bool small) {
  static const char* const kNames[] = {"JEB2_125", "JEB2_300", "JEB2_700", "UNKNOWN"};
  // Only 0..3 have names. The small variant appends "_M", so 1 with small gives "JEB2_300_M".
  if (typeGPR < 0 || typeGPR > 3) return {};
  return QString(kNames[typeGPR]) + (small ? "_M" : "");
}

}  // namespace dorvane
