// SPDX-License-Identifier: MIT
#include "IconHandle.h"

#include "ResourceFile.h"
#include "ResourceImages.h"
#include "WinApp.h"
#include "WinConstants.h"

#include <QGuiApplication>
#include <QtMath>

#include <map>
#include <memory>

namespace fw {

namespace {

using IconCache = std::map<UINT, std::unique_ptr<HICON__>>;

IconCache& iconCache() {
    static IconCache cache;
    return cache;
}

// Pixmaps must go before the application object that made them.
void releaseIcons() { iconCache().clear(); }

}  // namespace

HICON loadIconResource(UINT id) {
    if (id > 0xFFFF || QCoreApplication::instance() == nullptr)
        return nullptr;
    IconCache& cache = iconCache();
    if (auto found = cache.find(id); found != cache.end())
        return found->second.get();
    // The system's icon size, as LoadIcon gives it: the larger images a
    // multi-size group holds for the desktop's own use are not decoded.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QIcon icon =
        res::loadIcon(res::embeddedResources(), res::NameOrOrdinal::fromOrdinal(static_cast<std::uint16_t>(id)),
                      qCeil(GetSystemMetrics(SM_CXICON) * ratio));
    if (icon.isNull())
        return nullptr;
    if (cache.empty())
        qAddPostRoutine(releaseIcons);
    auto handle = std::make_unique<HICON__>(HICON__{std::move(icon)});
    HICON result = handle.get();
    cache.emplace(id, std::move(handle));
    return result;
}

QIcon iconOf(HICON icon) { return icon ? icon->icon : QIcon(); }

}  // namespace fw
