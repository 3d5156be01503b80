#include "font_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace host {

FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() {
    if (thread_.joinable()) thread_.join();
}

FontDatabaseWarmUp::FontDatabaseWarmUp(QList<QFont> fonts)
    : thread_([fonts = std::move(fonts)] {
          QFontDatabase::families();
          // Resolving a font once fills the database's shared cache of stand-in families,
          // which the first paint would otherwise search fontconfig for.
          for (const QFont& font : fonts) QFontMetrics(font).height();
      }) {}

FontDatabaseWarmUp::~FontDatabaseWarmUp() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace host
