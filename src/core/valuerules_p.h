#ifndef VARNEL_CORE_VALUERULES_P_H
#define VARNEL_CORE_VALUERULES_P_H

// Internal: how the extension namespaces' texts become numbers, truth values and
// durations. Each reader returns std::nullopt for a text it does not take whole, so a
// malformed value is never read as a different number. Not installed.

#include <QString>
#include <QStringList>

#include <optional>

namespace Varnel {
namespace impl {

/**
 * Seconds from "H:MM:SS", "MM:SS" or plain seconds, the last field with an optional
 * fraction; the fields after the first must be below 60. std::nullopt otherwise.
 */
std::optional<double> readDuration(const QString &text);

/** A whole number of decimal digits that fits an int; std::nullopt otherwise. */
std::optional<int> readCount(const QString &text);

/** readCount(), also taking a leading minus sign. */
std::optional<int> readInteger(const QString &text);

/** A whole number of decimal digits that fits 63 bits; std::nullopt otherwise. */
std::optional<qint64> readBigCount(const QString &text);

/** Digits with an optional fraction ("12", "12.5", ".5"); std::nullopt otherwise. */
std::optional<double> readDecimal(const QString &text);

/** "yes" or "true" as true, "no" or "false" as false, in any case; std::nullopt otherwise. */
std::optional<bool> readYesNo(const QString &text);

/** "true" as true, "false" as false, in any case; std::nullopt otherwise. */
std::optional<bool> readTrueFalse(const QString &text);

/**
 * itunes:explicit: "true", "yes" and "explicit" as true, "false", "no" and "clean" as
 * false, in any case; std::nullopt otherwise.
 */
std::optional<bool> readExplicit(const QString &text);

/** The parts of @p text between commas, each trimmed, empty ones left out. */
QStringList splitList(const QString &text);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_VALUERULES_P_H
