// Reads arbitrary bytes as a JSON chapters file, against a base URL so that relative
// image and page links are resolved too, and reads back every value. Besides crashes and
// sanitizer reports it checks that a chapter's times are never a wrong kind of number:
// a time that is set is finite and not negative.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QString>

#include <varnel/core/chapters.h>

using namespace Varnel;

namespace {

volatile size_t g_sink = 0;

void checkTime(const std::optional<double> &time)
{
    if (time && (!std::isfinite(*time) || *time < 0))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Chapters chapters = readChapters(bytes, QStringLiteral("https://example.org/ep/1/chapters.json"));
    size_t sum = size_t(chapters.version().size() + chapters.title().size() + chapters.author().size()
                        + chapters.podcastName().size() + chapters.description().size()
                        + chapters.fileName().size()) + chapters.waypoints().value_or(false) + chapters.isNull();
    for (const Chapter &chapter : chapters.chapters()) {
        checkTime(chapter.startTime());
        checkTime(chapter.endTime());
        const PodcastLocation location = chapter.location();
        sum += size_t(chapter.title().size() + chapter.img().size() + chapter.url().size() + location.name().size()
                      + location.geo().size() + location.osm().size())
            + chapter.toc();
    }
    g_sink = g_sink + sum;
    return 0;
}
