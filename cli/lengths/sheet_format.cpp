// SPDX-License-Identifier: MIT
// The build sheet as printed: an aligned table, CSV or JSON, lengths in the chosen unit.
#include "sheet_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace veltaro::cli {

namespace {

constexpr int kPeriodDecimals = 6;
constexpr int kStopwatchDecimals = 3;  // a stopwatch's milliseconds
constexpr int kFullDecimals = 9;       // for machines: far below any length's tolerance

QString Fixed(double value, int decimals) {
  return QString::number(value, 'f', decimals);
}

QString GravitySource(const LengthsRequest& request) {
  if (!request.fromLatitude) return QStringLiteral("given");
  return QStringLiteral("WGS-84 at latitude %1 deg, altitude %2 m")
      .arg(Plain(request.fromLatitude->latitudeDeg), Plain(request.fromLatitude->altitudeM));
}

QString Text(const LengthsRequest& request, const std::vector<model::SheetRow>& rows) {
  const ReadableSheet sheet = Readable(request, rows);
  return sheet.inputs + '\n' + AlignedTable(sheet.cells) + sheet.notes.join('\n') + '\n' +
         sheet.timing + '\n';
}

QString Csv(const std::vector<model::SheetRow>& rows, const ShownUnit& unit) {
  const QString u = '_' + unit.name;
  QString out = QStringList{QStringLiteral("index"),      QStringLiteral("swings"),
                            QStringLiteral("period_s"),   QStringLiteral("ten_swings_s"),
                            QStringLiteral("length") + u, QStringLiteral("tolerance") + u,
                            QStringLiteral("string") + u, QStringLiteral("string_tolerance") + u,
                            QStringLiteral("place") + u}
                    .join(',') +
                '\n';
  const auto full = [&](double mm) { return Fixed(mm / unit.mmPer, kFullDecimals); };
  for (const model::SheetRow& row : rows) {
    out += QStringList{QString::number(row.index),
                       QString::number(row.swings),
                       Fixed(row.periodS, kFullDecimals),
                       Fixed(row.tenSwingsS, kFullDecimals),
                       full(row.lengthMm),
                       full(row.toleranceMm),
                       full(row.stringMm),
                       full(row.stringToleranceMm),
                       full(row.placeMm)}
               .join(',') +
           '\n';
  }
  return out;
}

QString Json(const LengthsRequest& request, const std::vector<model::SheetRow>& rows,
             const ShownUnit& unit) {
  const model::SheetInputs& in = request.inputs;
  const QJsonObject inputs = InputsJson(request, unit);
  QJsonArray pendulums;
  for (const model::SheetRow& row : rows) {
    pendulums.append(QJsonObject{
        {QStringLiteral("index"), row.index},
        {QStringLiteral("swings"), row.swings},
        {QStringLiteral("period_s"), row.periodS},
        {QStringLiteral("ten_swings_s"), row.tenSwingsS},
        {QStringLiteral("length"), row.lengthMm / unit.mmPer},
        {QStringLiteral("tolerance"), row.toleranceMm / unit.mmPer},
        {QStringLiteral("string"), row.stringMm / unit.mmPer},
        {QStringLiteral("string_tolerance"), row.stringToleranceMm / unit.mmPer},
        {QStringLiteral("place"), row.placeMm / unit.mmPer},
    });
  }
  const model::SheetRow& front = rows.front();
  const QJsonObject sheet{
      {QStringLiteral("inputs"), inputs},
      {QStringLiteral("pendulums"), pendulums},
      {QStringLiteral("beam_length"), rows.back().placeMm / unit.mmPer},
      {QStringLiteral("height"), (front.lengthMm + in.bobDiameterMm / 2) / unit.mmPer}};
  return QString::fromUtf8(QJsonDocument(sheet).toJson(QJsonDocument::Indented));
}

// "lower the bob 2.41 mm", "raise the bob 1.20 mm", or "leave it" when the change would not show.
QString Change(double mm, const ShownUnit& unit, const char* lower, const char* raise,
               const char* none) {
  const QString amount = Fixed(std::abs(mm) / unit.mmPer, unit.decimals);
  if (amount.toDouble() == 0) return QLatin1String(none);
  return QStringLiteral("%1 %2 %3").arg(QLatin1String(mm > 0 ? lower : raise), amount, unit.name);
}

QString Degrees(double deg) {
  constexpr double kShown = 0.05;  // what rounds to 0.0
  return std::abs(deg) < kShown ? QStringLiteral("0.0 deg") : QString::asprintf("%+.1f deg", deg);
}

}  // namespace

ShownUnit UnitOf(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Cm:
      return {QStringLiteral("cm"), 10, 3};
    case LengthUnit::In:
      return {QStringLiteral("in"), 25.4, 4};
    case LengthUnit::Mm:
      break;
  }
  return {QStringLiteral("mm"), 1, 2};
}

QString AlignedTable(const std::vector<QStringList>& cells,
                     const std::function<bool(qsizetype)>& left) {
  std::vector<qsizetype> widths(cells.front().size(), 0);
  for (const QStringList& line : cells) {
    for (qsizetype c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], line[c].size());
  }
  QString out;
  for (const QStringList& line : cells) {
    QStringList padded;
    for (qsizetype c = 0; c < line.size(); ++c) {
      padded << (left && left(c) ? line[c].leftJustified(widths[c])
                                 : line[c].rightJustified(widths[c]));
    }
    QString joined = padded.join(QStringLiteral("  "));
    while (joined.endsWith(' ')) joined.chop(1);
    out += joined + '\n';
  }
  return out;
}

QString ModelName(const model::SheetInputs& in) {
  if (in.bobDiameterMm == 0) return QStringLiteral("point bob");
  return in.rigid ? QStringLiteral("rigid ball") : QStringLiteral("ball hinged at its tie point");
}

QString InputsLine(const LengthsRequest& request) {
  const ShownUnit unit = UnitOf(request.unit);
  const model::SheetInputs& in = request.inputs;
  const auto count = [](int n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
  };
  return QStringLiteral(
             "%1, longest %2 per %3 s cycle, g %4 m/s^2 (%5), release %6 deg, bob diameter "
             "%7 %8, eye %9 %8, V spread %10 %8, spacing %11 %8, drift %12 deg, %13")
      .arg(count(in.count, "pendulum", "pendulums"), count(in.longest, "swing", "swings"),
           Plain(in.cycleS), Plain(in.gravityMPerS2), GravitySource(request), Plain(in.releaseDeg),
           Plain(in.bobDiameterMm / unit.mmPer), unit.name, Plain(in.eyeMm / unit.mmPer))
      .arg(Plain(in.vSpreadMm / unit.mmPer), Plain(model::SpacingMm(in) / unit.mmPer),
           Plain(in.driftDeg), ModelName(in));
}

QJsonObject InputsJson(const LengthsRequest& request, const ShownUnit& unit) {
  const model::SheetInputs& in = request.inputs;
  QJsonObject inputs{
      {QStringLiteral("count"), in.count},
      {QStringLiteral("longest"), in.longest},
      {QStringLiteral("cycle_s"), in.cycleS},
      {QStringLiteral("g_m_per_s2"), in.gravityMPerS2},
      {QStringLiteral("release_deg"), in.releaseDeg},
      {QStringLiteral("bob_diameter"), in.bobDiameterMm / unit.mmPer},
      {QStringLiteral("eye"), in.eyeMm / unit.mmPer},
      {QStringLiteral("v_spread"), in.vSpreadMm / unit.mmPer},
      {QStringLiteral("spacing"), model::SpacingMm(in) / unit.mmPer},
      {QStringLiteral("drift_deg"), in.driftDeg},
      {QStringLiteral("model"), ModelName(in)},
      {QStringLiteral("units"), unit.name},
  };
  if (request.fromLatitude) {
    inputs.insert(QStringLiteral("latitude_deg"), request.fromLatitude->latitudeDeg);
    inputs.insert(QStringLiteral("altitude_m"), request.fromLatitude->altitudeM);
  }
  return inputs;
}

QString Plain(double value) {
  return QString::number(value, 'g', 10);
}

QString SwingsToTimeText(const LengthsRequest& request) {
  const model::SheetInputs& in = request.inputs;
  QString first = QStringLiteral("%1 swings of pendulum 1")
                      .arg(model::SwingsToTime(in, 1, request.timingErrorS));
  if (in.count == 1) return first;
  return first + QStringLiteral(" to %1 of pendulum %2")
                     .arg(model::SwingsToTime(in, in.count, request.timingErrorS))
                     .arg(in.count);
}

ReadableSheet Readable(const LengthsRequest& request, const std::vector<model::SheetRow>& rows) {
  const ShownUnit unit = UnitOf(request.unit);
  const model::SheetInputs& in = request.inputs;
  const auto length = [&](double mm) { return Fixed(mm / unit.mmPer, unit.decimals); };
  ReadableSheet sheet;
  sheet.inputs = InputsLine(request);
  const QString u = QStringLiteral(" (%1)").arg(unit.name);
  sheet.cells = {{QStringLiteral("index"), QStringLiteral("swings"), QStringLiteral("period (s)"),
                  QStringLiteral("10 swings (s)"), QStringLiteral("length") + u,
                  QStringLiteral("tolerance") + u, QStringLiteral("string") + u,
                  QStringLiteral("string tol.") + u, QStringLiteral("place") + u}};
  for (const model::SheetRow& row : rows) {
    sheet.cells.push_back({QString::number(row.index), QString::number(row.swings),
                           Fixed(row.periodS, kPeriodDecimals),
                           Fixed(row.tenSwingsS, kStopwatchDecimals), length(row.lengthMm),
                           QStringLiteral("\u00b1") + length(row.toleranceMm), length(row.stringMm),
                           QStringLiteral("\u00b1") + length(row.stringToleranceMm),
                           length(row.placeMm)});
  }
  const model::SheetRow& front = rows.front();
  sheet.notes = {
      QStringLiteral("length: vertical, from the pivot line to the ball's centre; string: each "
                     "string of the V, from the beam to where it is tied; tolerance: the error "
                     "that moves a pendulum by %1 deg in one cycle; place: along the beam from "
                     "pendulum 1's pivot")
          .arg(Plain(in.driftDeg)),
      QStringLiteral("beam: %1 %2 between the end pivots; height: %3 %2 from the beam to the "
                     "bottom of the longest ball")
          .arg(length(rows.back().placeMm), unit.name,
               length(front.lengthMm + in.bobDiameterMm / 2))};
  sheet.timing = QStringLiteral(
                     "to tune with a stopwatch whose timing may be off by %1 s (--timing-error): "
                     "time %2 for the tolerance, or film the row for a minute and measure it "
                     "with veltaro-measure")
                     .arg(Plain(request.timingErrorS), SwingsToTimeText(request));
  return sheet;
}

QString FormatTuning(const LengthsRequest& request) {
  const ShownUnit unit = UnitOf(request.unit);
  const model::SheetInputs& in = request.inputs;
  const std::vector<model::SheetRow> sheet = model::BuildSheet(in);
  // Each timing with its deviation: the stopwatch's error over the swings timed. A stopwatch times
  // the swing it is let go at, so the period needs no bringing to the release.
  struct Timed {
    model::MeasuredTuning t;
    bool decided;    // the change is sure to within the tolerance
    int swingsNeed;  // to time for that, when it is not
  };
  std::vector<Timed> rows;
  rows.reserve(request.measured.size());
  for (const Measured& m : request.measured) {
    const model::MeasuredTuning t =
        model::TuneMeasured(in, m.index, m.seconds / m.swings, request.timingErrorS / m.swings,
                            in.releaseDeg, unit.mmPer * std::pow(10.0, -unit.decimals));
    const double toleranceMm = sheet[static_cast<size_t>(m.index - 1)].toleranceMm;
    rows.push_back({t, t.lengthChangeUncertaintyMm <= toleranceMm,
                    model::SwingsToTime(in, m.index, request.timingErrorS)});
  }
  const auto verdict = [](const Timed& r) {
    if (!r.decided) return QStringLiteral("time");
    if (r.t.leave) return QStringLiteral("leave");
    return r.t.tuning.lengthChangeMm > 0 ? QStringLiteral("lower") : QStringLiteral("raise");
  };
  if (request.format == SheetFormat::Json) {
    QJsonArray tuned;
    for (const Timed& r : rows) {
      const model::Tuning& t = r.t.tuning;
      tuned.append(QJsonObject{
          {QStringLiteral("index"), t.index},
          {QStringLiteral("swings"), t.swings},
          {QStringLiteral("measured_period_s"), t.measuredS},
          {QStringLiteral("target_period_s"), t.targetS},
          {QStringLiteral("lower_bob_by"), t.lengthChangeMm / unit.mmPer},
          {QStringLiteral("lengthen_string_by"), t.stringChangeMm / unit.mmPer},
          {QStringLiteral("drift_now_deg"), t.driftNowDeg},
          {QStringLiteral("drift_after_deg"), t.driftAfterDeg},
          {QStringLiteral("lower_bob_by_uncertainty"), r.t.lengthChangeUncertaintyMm / unit.mmPer},
          {QStringLiteral("drift_now_uncertainty_deg"), r.t.driftUncertaintyDeg},
          {QStringLiteral("verdict"), verdict(r)},
          {QStringLiteral("swings_to_time"), r.swingsNeed},
      });
    }
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("units"), unit.name},
                                  {QStringLiteral("timing_error_s"), request.timingErrorS},
                                  {QStringLiteral("tuning"), tuned}})
            .toJson(QJsonDocument::Indented));
  }
  if (request.format == SheetFormat::Csv) {
    const QString u = '_' + unit.name;
    QString out = QStringList{QStringLiteral("index"),
                              QStringLiteral("swings"),
                              QStringLiteral("measured_period_s"),
                              QStringLiteral("target_period_s"),
                              QStringLiteral("lower_bob_by") + u,
                              QStringLiteral("lengthen_string_by") + u,
                              QStringLiteral("drift_now_deg"),
                              QStringLiteral("drift_after_deg"),
                              QStringLiteral("lower_bob_by_uncertainty") + u,
                              QStringLiteral("drift_now_uncertainty_deg"),
                              QStringLiteral("verdict"),
                              QStringLiteral("swings_to_time")}
                      .join(',') +
                  '\n';
    for (const Timed& r : rows) {
      const model::Tuning& t = r.t.tuning;
      out += QStringList{QString::number(t.index),
                         QString::number(t.swings),
                         Fixed(t.measuredS, kFullDecimals),
                         Fixed(t.targetS, kFullDecimals),
                         Fixed(t.lengthChangeMm / unit.mmPer, kFullDecimals),
                         Fixed(t.stringChangeMm / unit.mmPer, kFullDecimals),
                         Fixed(t.driftNowDeg, kFullDecimals),
                         Fixed(t.driftAfterDeg, kFullDecimals),
                         Fixed(r.t.lengthChangeUncertaintyMm / unit.mmPer, kFullDecimals),
                         Fixed(r.t.driftUncertaintyDeg, kFullDecimals),
                         verdict(r),
                         QString::number(r.swingsNeed)}
                 .join(',') +
             '\n';
    }
    return out;
  }
  std::vector<QStringList> cells = {{QStringLiteral("index"), QStringLiteral("swings"),
                                     QStringLiteral("measured (s)"), QStringLiteral("target (s)"),
                                     QStringLiteral("change"), QStringLiteral("each string"),
                                     QStringLiteral("drift now"), QStringLiteral("after")}};
  for (const Timed& r : rows) {
    const model::Tuning& t = r.t.tuning;
    const QString deviation = QStringLiteral(" \u00b1 ") +
                              Fixed(r.t.lengthChangeUncertaintyMm / unit.mmPer, unit.decimals);
    QString change;
    QString string;
    if (!r.decided) {
      change = QStringLiteral("time %1 swings").arg(r.swingsNeed);
    } else if (r.t.leave) {
      change = QStringLiteral("leave it");
      string = QStringLiteral("as it is");
    } else {
      change = Change(t.lengthChangeMm, unit, "lower the bob", "raise the bob", "leave it");
      change.insert(change.size() - unit.name.size() - 1, deviation);
      string = Change(t.stringChangeMm, unit, "longer by", "shorter by", "as it is");
    }
    cells.push_back({QString::number(t.index), QString::number(t.swings),
                     Fixed(t.measuredS, kPeriodDecimals), Fixed(t.targetS, kPeriodDecimals), change,
                     string,
                     Degrees(t.driftNowDeg).chopped(4) + QStringLiteral(" \u00b1 ") +
                         Fixed(r.t.driftUncertaintyDeg, 1) + QStringLiteral(" deg"),
                     r.decided ? Degrees(t.driftAfterDeg) : QString()});
  }
  // Numbers to the right, words (the change and the string's) to the left.
  QString out = AlignedTable(cells, [](qsizetype column) { return column == 4 || column == 5; });
  out += QStringLiteral(
             "change: to the length, pivot line to ball centre, \u00b1 one standard deviation for "
             "timings off by %1 s (--timing-error); leave it: within the tolerance; time N "
             "swings: too few timed to tell; drift: degrees of its swing a cycle against the row, "
             "+ ahead (too fast), - behind; after: once the change is made as printed\n")
             .arg(Plain(request.timingErrorS));
  return out;
}

QString FormatSheet(const LengthsRequest& request, const std::vector<model::SheetRow>& rows) {
  const ShownUnit unit = UnitOf(request.unit);
  switch (request.format) {
    case SheetFormat::Csv:
      return Csv(rows, unit);
    case SheetFormat::Json:
      return Json(request, rows, unit);
    case SheetFormat::Text:
    case SheetFormat::Pdf:
      break;
  }
  return Text(request, rows);
}

}  // namespace veltaro::cli
