// SPDX-License-Identifier: MIT
// A filmed build's measurement as printed: an aligned table, CSV or JSON.
#include "measure_format.h"

#include "file_names.h"
#include "numbers.h"
#include "sheet_format.h"
#include "texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cmath>

namespace veltaro::cli {

namespace {

// For the printed table only; CSV uses kFullDecimals and JSON takes the doubles unrounded.
constexpr int kPeriodDecimals = 6;
constexpr int kFullDecimals = 9;  // for machines: far below any length's tolerance

// "0.84 ± 0.05 mm"
QString WithDeviation(double value, double deviation, const ShownUnit& unit) {
  // Both numbers come in millimetres and get the same divisor and decimals, so they can be
  // compared digit by digit. With 10 mm to the unit and two decimals, 8.4 and 0.5 print as 0.84
  // and 0.05.
  return QStringLiteral("%1 \u00b1 %2 %3")
      .arg(Fixed(value / unit.mmPer, unit.decimals), Fixed(deviation / unit.mmPer, unit.decimals),
           unit.name);
}

// A change of `mm` +/- `deviation` in words: `longer` (a text with the amount for %1) what it is
// above 0, `shorter` below, `none` where the pendulum is to be left as it is.
QString Change(const model::MeasuredTuning& t, double mm, double deviation, const ShownUnit& unit,
               const QString& longer, const QString& shorter, const QString& none) {
  // The tolerance is tested before the sign, so a small change is never printed as an amount to
  // work to.
  if (t.leave) return none;
  // The direction is told by the chosen words, so the amount goes in without its sign: -0.8 mm
  // picks `shorter` and prints 0.8. Exactly 0 without `leave` also takes `shorter`, as Verdict
  // takes "raise".
  return (mm > 0 ? longer : shorter).arg(WithDeviation(std::abs(mm), deviation, unit));
}

// One header line, then one line for each pendulum in the order of the row. Lengths are in the
// chosen unit, which the column names carry; times stay in seconds and angles in degrees.
QString Csv(const model::RowMeasure& row, const ShownUnit& unit) {
  // Ends the name of each length column, so a unit named mm gives length_change_mm and a reader of
  // the file can tell which unit was used.
  const QString u = '_' + unit.name;
  // These fourteen names match the fourteen values below by position alone. A column added, moved
  // or removed here needs the same change in the loop. Fields are joined with bare commas and no
  // quoting, so no field may hold a comma.
  QString out = QStringList{QStringLiteral("index"),
                            QStringLiteral("period_s"),
                            QStringLiteral("period_uncertainty_s"),
                            QStringLiteral("amplitude_deg"),
                            QStringLiteral("length_change") + u,
                            QStringLiteral("length_change_uncertainty") + u,
                            QStringLiteral("string_change") + u,
                            QStringLiteral("drift_now_deg"),
                            QStringLiteral("verdict"),
                            QStringLiteral("amplitude_end_deg"),
                            QStringLiteral("release_period_s"),
                            QStringLiteral("string_change_uncertainty") + u,
                            QStringLiteral("drift_uncertainty_deg"),
                            QStringLiteral("hidden_s")}
                    .join(',') +
                '\n';
  // For lengths only: it turns millimetres into the chosen unit. Times and angles go straight to
  // CsvFixed, since dividing them by mmPer would spoil them.
  const auto full = [&](double mm) { return CsvFixed(mm / unit.mmPer, kFullDecimals); };
  for (const model::PendulumMeasure& p : row.pendulums) {
    const model::MeasuredTuning& t = p.tuning;
    // The changes are written as numbers even where the verdict is "leave", unlike in the table,
    // so a reader of the CSV must look at the verdict column before acting on them.
    out += QStringList{QString::number(p.index),
                       CsvFixed(p.fit.periodS, kFullDecimals),
                       CsvFixed(p.fit.periodUncertaintyS, kFullDecimals),
                       CsvFixed(p.startAmplitudeDeg, kFullDecimals),
                       full(t.tuning.lengthChangeMm),
                       full(t.lengthChangeUncertaintyMm),
                       full(t.tuning.stringChangeMm),
                       CsvFixed(t.tuning.driftNowDeg, kFullDecimals),
                       Verdict(t),
                       CsvFixed(p.endAmplitudeDeg, kFullDecimals),
                       CsvFixed(t.releasePeriodS, kFullDecimals),
                       full(t.stringChangeUncertaintyMm),
                       CsvFixed(t.driftUncertaintyDeg, kFullDecimals),
                       CsvFixed(p.hiddenS, kFullDecimals)}
               .join(',') +
           '\n';
  }
  // A row without pendulums still gives the header line.
  return out;
}

// Holds what the CSV leaves out: the inputs, the model, the facts of the clip and each pendulum's
// target period.
QString Json(const MeasureRequest& request, const model::RowMeasure& row, const ClipFacts& clip,
             const ShownUnit& unit) {
  QJsonArray pendulums;
  for (const model::PendulumMeasure& p : row.pendulums) {
    const model::MeasuredTuning& t = p.tuning;
    // Numbers go in as doubles, not as rounded text. The length keys have no unit in their names,
    // unlike the CSV's columns, so they stay the same whichever unit is chosen. QJsonObject keeps
    // its keys sorted, so the order written here is not the order printed.
    pendulums.append(QJsonObject{
        {QStringLiteral("index"), p.index},
        {QStringLiteral("period_s"), p.fit.periodS},
        {QStringLiteral("period_uncertainty_s"), p.fit.periodUncertaintyS},
        {QStringLiteral("amplitude_deg"), p.startAmplitudeDeg},
        {QStringLiteral("amplitude_end_deg"), p.endAmplitudeDeg},
        {QStringLiteral("release_period_s"), t.releasePeriodS},
        {QStringLiteral("target_period_s"), t.tuning.targetS},
        {QStringLiteral("length_change"), t.tuning.lengthChangeMm / unit.mmPer},
        {QStringLiteral("length_change_uncertainty"), t.lengthChangeUncertaintyMm / unit.mmPer},
        {QStringLiteral("string_change"), t.tuning.stringChangeMm / unit.mmPer},
        {QStringLiteral("string_change_uncertainty"), t.stringChangeUncertaintyMm / unit.mmPer},
        {QStringLiteral("drift_now_deg"), t.tuning.driftNowDeg},
        {QStringLiteral("drift_uncertainty_deg"), t.driftUncertaintyDeg},
        {QStringLiteral("verdict"), Verdict(t)},
        {QStringLiteral("hidden_s"), p.hiddenS},
    });
  }
  // The frame rate is the mean over the clip, which also suits a clip of uneven rate: 1800 frames
  // in 60 s give 30. A span of 0 gives 0 instead of a division by zero.
  const QJsonObject clipObject{
      {QStringLiteral("file"), ShownName(request.video)},
      {QStringLiteral("frames"), clip.frames},
      {QStringLiteral("duration_s"), clip.durationS},
      {QStringLiteral("frame_rate"), clip.durationS > 0 ? clip.frames / clip.durationS : 0},
      {QStringLiteral("longest_at"), clip.longestAt},
  };
  const QJsonObject whole{
      {QStringLiteral("inputs"), InputsJson(request.build, unit)},
      {QStringLiteral("model"), QLatin1String(ModelKey(request.build.inputs))},
      {QStringLiteral("clip"), clipObject},
      {QStringLiteral("pendulums"), pendulums},
  };
  // The indented form ends in a line break, as FormatMeasure promises for the whole output.
  return QString::fromUtf8(QJsonDocument(whole).toJson(QJsonDocument::Indented));
}

QString Text(const MeasureRequest& request, const model::RowMeasure& row, const ClipFacts& clip,
             const ShownUnit& unit) {
  QString out = MeasureText::tr("%1: %2 frames in %3 s, the longest at %4 of the picture\n")
                    .arg(ShownName(request.video))
                    .arg(Whole(clip.frames), Fixed(clip.durationS, 1), clip.longestAt);
  out += InputsLine(request.build) + '\n';
  // The header is the first row of the same table, so AlignedTable gets the headings together with
  // the values under them.
  std::vector<QStringList> cells = {{MeasureText::tr("index"), MeasureText::tr("period (s)"),
                                     MeasureText::tr("swing (deg)"), MeasureText::tr("change"),
                                     MeasureText::tr("each string"),
                                     MeasureText::tr("drift a cycle (deg)")}};
  for (const model::PendulumMeasure& p : row.pendulums) {
    const model::MeasuredTuning& t = p.tuning;
    // The six cells follow the header's order. Columns 3 and 4, counted from 0, are the two in
    // words, and the alignment test below names them by number, so moving a column means changing
    // that test too. The length and string changes are worded separately, each by its own sign.
    cells.push_back({Whole(p.index),
                     QStringLiteral("%1 \u00b1 %2")
                         .arg(Fixed(p.fit.periodS, kPeriodDecimals),
                              Fixed(p.fit.periodUncertaintyS, kPeriodDecimals)),
                     MeasureText::tr("%1 to %2")
                         .arg(Fixed(p.startAmplitudeDeg, 1), Fixed(p.endAmplitudeDeg, 1)),
                     Change(t, t.tuning.lengthChangeMm, t.lengthChangeUncertaintyMm, unit,
                            MeasureText::tr("lower the bob %1"),
                            MeasureText::tr("raise the bob %1"), MeasureText::tr("leave it")),
                     Change(t, t.tuning.stringChangeMm, t.stringChangeUncertaintyMm, unit,
                            MeasureText::tr("longer by %1"), MeasureText::tr("shorter by %1"),
                            MeasureText::tr("as it is")),
                     QStringLiteral("%1 \u00b1 %2")
                         .arg(Signed(t.tuning.driftNowDeg, 1), Fixed(t.driftUncertaintyDeg, 1))});
  }
  // Numbers to the right, words (the changes) to the left.
  out += AlignedTable(cells, [](qsizetype column) { return column == 3 || column == 4; });
  // The release angle and the tolerance are taken from the request, so the legend explains the run
  // at hand and not the defaults.
  out += MeasureText::tr(
             "change: to the length, pivot line to ball centre, for the period brought to a "
             "release of %1 deg; leave it: within the tolerance, the change that moves a "
             "pendulum by %2 deg a cycle; drift: + ahead (too fast), - behind; \u00b1 one "
             "standard deviation\n")
             .arg(ShownPlain(request.build.inputs.releaseDeg),
                  ShownPlain(request.build.inputs.driftDeg));
  return out;
}

}  // namespace

// The test order is that of Change, so the words in the table and the verdict in CSV and JSON
// agree: within the tolerance first, then the sign. A length change of 2.5 mm means the pendulum
// must grow longer, so the bob is lowered.
QString Verdict(const model::MeasuredTuning& tuning) {
  if (tuning.leave) return QStringLiteral("leave");
  return tuning.tuning.lengthChangeMm > 0 ? QStringLiteral("lower") : QStringLiteral("raise");
}

QString FormatMeasure(const MeasureRequest& request, const model::RowMeasure& row,
                      const ClipFacts& clip) {
  // Looked up once and handed to whichever writer is chosen, so the formats share one conversion.
  const ShownUnit unit = UnitOf(request.build.unit);
  // With no default case, a compiler can warn when a new format is not handled here. Text leaves
  // the switch for the return below it, which gives the function a result on every path.
  switch (request.format) {
    case MeasureFormat::Csv:
      return Csv(row, unit);
    case MeasureFormat::Json:
      return Json(request, row, clip, unit);
    case MeasureFormat::Text:
      break;
  }
  return Text(request, row, clip, unit);
}

}  // namespace veltaro::cli
