// SPDX-License-Identifier: MIT
// The build sheet as printed: an aligned table, CSV or JSON, lengths in the chosen unit.
#include "sheet_format.h"
#include "texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace veltaro::cli {

namespace {

constexpr int kPeriodDecimals = 6;
constexpr int kStopwatchDecimals = 3;  // a stopwatch's milliseconds
constexpr int kFullDecimals = 9;       // for machines: far below any length's tolerance
constexpr double kSmallSwingDeg = 10;  // the swing assumed for small swings: a classroom's
// The step of a length shown in fractions. The "<1/64" of FineLength and the 1/32 and 1/64 in the
// warning of Readable are written out as text and follow from this number, so they must change
// with it.
constexpr int kInchParts = 32;
constexpr double kFirstOrderShare = 0.1;  // strings this much of the ball: the estimate fails

// A length that may be finer than a tape's step: in fractions, one that rounds to nothing and is
// not nothing reads "<1/64".
QString FineLength(double mm, const ShownUnit& unit) {
  // Half a step is 1/64 in, or 0.397 mm: a tolerance of 0.3 mm rounds to "0" and reads "<1/64",
  // while 0.4 mm rounds up to "1/32". A true zero stays "0", and decimals are left as they round.
  const QString shown = Length(mm, unit);
  return unit.fractions && shown == QLatin1String("0") && mm > 0 ? QStringLiteral("<1/64") : shown;
}

// The swing either side the strings' clearance is worked out for: the release's, or a classroom's
// for small swings.
// Under the longest ball, above the frame's base: 20 mm, or 3/4 in.
double BaseClearanceMm(const ShownUnit& unit) {
  // Goes by whether the unit is shown in fractions, so centimetres get the 20 mm too. In inches it
  // is 0.75 * 25.4 = 19.05 mm, which prints as an even 3/4.
  constexpr double kMetricMm = 20;
  constexpr double kInches = 0.75;
  return unit.fractions ? kInches * unit.mmPer : kMetricMm;
}

// A release of 0 means small swings and gives no angle to keep the strings clear at, so 10 degrees
// stands in. The JSON remedies and the printed warning both take the angle from here, which keeps
// their figures the same.
double SwingDeg(const model::SheetInputs& in) {
  return in.releaseDeg > 0 ? in.releaseDeg : kSmallSwingDeg;
}

QString GravitySource(const LengthsRequest& request) {
  if (!request.fromLatitude) return LengthsText::tr("given");
  return LengthsText::tr("WGS-84 at latitude %1 deg, altitude %2 m")
      .arg(ShownPlain(request.fromLatitude->latitudeDeg),
           ShownPlain(request.fromLatitude->altitudeM));
}

QString Text(const LengthsRequest& request, const std::vector<model::SheetRow>& rows) {
  const ReadableSheet sheet = Readable(request, rows);
  // The table brings its own line break after the last row, so nothing is put between it and the
  // lines that follow.
  return sheet.inputs + '\n' + AlignedTable(sheet.cells) + sheet.lines().join('\n') + '\n';
}

QString Csv(const LengthsRequest& request, const std::vector<model::SheetRow>& rows,
            const ShownUnit& unit) {
  // The unit goes into the column names, as in length_mm, so the figures stay bare numbers. The
  // names are not translated, so a program can rely on them whatever the language. Inches come as
  // decimals here, not as fractions.
  const QString u = '_' + unit.name;
  // These thirteen names and the fields of a row below are two separate lists in the same order: a
  // column added to one has to be added to the other at the same place.
  QString out =
      QStringList{QStringLiteral("index"),          QStringLiteral("swings"),
                  QStringLiteral("period_s"),       QStringLiteral("ten_swings_s"),
                  QStringLiteral("length") + u,     QStringLiteral("tolerance") + u,
                  QStringLiteral("string") + u,     QStringLiteral("string_tolerance") + u,
                  QStringLiteral("place") + u,      QStringLiteral("to_ball_bottom") + u,
                  QStringLiteral("string_cut") + u, QStringLiteral("hole_1") + u,
                  QStringLiteral("hole_2") + u}
          .join(',') +
      '\n';
  const auto full = [&](double mm) { return CsvFixed(mm / unit.mmPer, kFullDecimals); };
  const model::SheetInputs& in = request.inputs;
  for (const model::SheetRow& row : rows) {
    QStringList holes;
    for (const double mm : model::HolesMm(in, row, request.workshop.beamMarginMm)) {
      holes << full(mm);
    }
    // A pendulum hung from a single hole still fills both hole columns, the second with an empty
    // field, so that the rows have as many fields as the header.
    if (holes.size() == 1) holes << QString();
    out += (QStringList{QString::number(row.index), QString::number(row.swings),
                        CsvFixed(row.periodS, kFullDecimals),
                        CsvFixed(row.tenSwingsS, kFullDecimals), full(row.lengthMm),
                        full(row.toleranceMm), full(row.stringMm), full(row.stringToleranceMm),
                        full(row.placeMm), full(model::ToBallBottomMm(in, row)),
                        full(row.stringMm + request.workshop.knotAllowanceMm)} +
            holes)
               .join(',') +
           '\n';
  }
  return out;
}

// Figures are given unrounded in the chosen unit, which is named once, under inputs, instead of in
// the keys. `rows` must not be empty, as the height is taken from its first row and the beam's
// length from its last.
QString Json(const LengthsRequest& request, const std::vector<model::SheetRow>& rows,
             const ShownUnit& unit) {
  const model::SheetInputs& in = request.inputs;
  const model::Workshop& shop = request.workshop;
  const QJsonObject inputs = InputsJson(request, unit);
  QJsonArray pendulums;
  for (const model::SheetRow& row : rows) {
    QJsonArray holes;
    for (const double mm : model::HolesMm(in, row, shop.beamMarginMm)) {
      holes.append(mm / unit.mmPer);
    }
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
        {QStringLiteral("to_ball_bottom"), model::ToBallBottomMm(in, row) / unit.mmPer},
        {QStringLiteral("string_cut"), (row.stringMm + shop.knotAllowanceMm) / unit.mmPer},
        {QStringLiteral("holes"), holes},
    });
  }
  // Pendulum 1 is the longest, so its ball hangs lowest and sets the height of the whole frame.
  const double heightMm = model::ToBallBottomMm(in, rows.front());
  const model::StringToBuy string = model::StringNeeded(in, rows, shop.knotAllowanceMm);
  QJsonObject sheet{
      {QStringLiteral("inputs"), inputs},
      {QStringLiteral("pendulums"), pendulums},
      {QStringLiteral("beam_length"), rows.back().placeMm / unit.mmPer},
      {QStringLiteral("beam_to_cut"), model::BeamLengthMm(in, shop.beamMarginMm) / unit.mmPer},
      {QStringLiteral("height"), heightMm / unit.mmPer},
      {QStringLiteral("frame_height"), (heightMm + BaseClearanceMm(unit)) / unit.mmPer},
      {QStringLiteral("string_to_buy"),
       QJsonObject{{QStringLiteral("pieces"), string.pieces},
                   {QStringLiteral("hanging"), string.hangingMm / unit.mmPer},
                   {QStringLiteral("cut"), string.cutMm / unit.mmPer}}},
      {QStringLiteral("balls"), in.count},
      {QStringLiteral("eyes"), in.eyeMm > 0 ? in.count : 0},
  };
  // The list is there even when nothing crosses, then empty. The remedies are added only when
  // something does, and the two keys for rails only when two rails would clear the strings, so a
  // reader has to test for those keys.
  QJsonArray crossings;
  for (const model::StringClash& c : model::StringClashes(in, rows)) {
    crossings.append(QJsonObject{{QStringLiteral("longer"), c.longer},
                                 {QStringLiteral("shorter"), c.shorter},
                                 {QStringLiteral("depth"), c.depthMm / unit.mmPer}});
  }
  sheet.insert(QStringLiteral("crossings"), crossings);
  if (!crossings.isEmpty()) {
    const model::ClashRemedies r = model::RemediesFor(in, rows, SwingDeg(in));
    QJsonObject remedies{{QStringLiteral("spread_below"), r.widestSpreadMm / unit.mmPer},
                         {QStringLiteral("spacing_above"), r.closestSpacingMm / unit.mmPer}};
    if (r.railsClear) {
      remedies.insert(QStringLiteral("two_rails_apart"), r.railGapMm / unit.mmPer);
      remedies.insert(QStringLiteral("two_rails_swing_deg"), r.swingDeg);
    }
    sheet.insert(QStringLiteral("remedies"), remedies);
  }
  // Left out altogether when the model returns no effects. The entries carry no index of their own
  // and keep the order in which the model gives them. The ball's mass is set whenever a string
  // diameter was accepted, so the 0 is a mere fallback.
  if (const auto effects = model::StringEffects(in, rows, shop); !effects.empty()) {
    QJsonArray each;
    for (const model::StringEffect& e : effects) {
      each.append(QJsonObject{
          {QStringLiteral("stretch_stiff"), e.stretchStiffMm / unit.mmPer},
          {QStringLiteral("stretch_stretchy"), e.stretchStretchyMm / unit.mmPer},
          {QStringLiteral("stretch_drift_stiff_deg"), e.stretchStiffDeg},
          {QStringLiteral("stretch_drift_stretchy_deg"), e.stretchStretchyDeg},
          {QStringLiteral("mass_drift_deg"), e.massDeg},
      });
    }
    sheet.insert(QStringLiteral("string_effects"), each);
    sheet.insert(QStringLiteral("ball_mass_g"), shop.ballMassG.value_or(0));
  }
  return QString::fromUtf8(QJsonDocument(sheet).toJson(QJsonDocument::Indented));
}

// What to do to a bob: "lower the bob 2.41 mm", "raise the bob 1.20 mm", or "leave it" when the
// change would not show; `spread`, if given, follows the amount ("0.84 \u00b1 0.11 mm").
QString BobChange(double mm, const ShownUnit& unit, const QString& spread = {}) {
  // Half a step is where Length would start to show something: 0.005 mm for millimetres, 1/64 in
  // for fractions. Past that, the direction is in the word and the amount has no sign: -1.2 mm
  // reads "raise the bob 1.20 mm".
  if (std::abs(mm) < StepMm(unit) / 2) return LengthsText::tr("leave it");
  const QString amount = Length(std::abs(mm), unit) + spread;
  return (mm > 0 ? LengthsText::tr("lower the bob %1 %2") : LengthsText::tr("raise the bob %1 %2"))
      .arg(amount, unit.name);
}

// What to do to each string: "longer by 2.50 mm", "shorter by 1.20 mm", or "as it is".
QString StringChange(double mm, const ShownUnit& unit) {
  // Judged apart from the bob's change, since on a V the two differ: a string can read "as it is"
  // beside a bob that is to be moved, when its own share is under half a step.
  if (std::abs(mm) < StepMm(unit) / 2) return LengthsText::tr("as it is");
  return (mm > 0 ? LengthsText::tr("longer by %1 %2") : LengthsText::tr("shorter by %1 %2"))
      .arg(Length(std::abs(mm), unit), unit.name);
}

QString Degrees(double deg) {
  // FormatTuning cuts the last four characters, " deg", off this text to put the uncertainty
  // before the unit. A longer or shorter ending here would break that.
  return Signed(deg, 1) + QStringLiteral(" deg");
}

}  // namespace

// In order: the name, the millimetres in one, the decimals shown, and whether lengths are shown in
// fractions. Two decimals of a millimetre and three of a centimetre are the same 0.01 mm. The four
// decimals of an inch serve where fractions would be too coarse, as for the strings' stretch.
ShownUnit UnitOf(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Cm:
      return {QStringLiteral("cm"), 10, 3};
    case LengthUnit::In:
      return {QStringLiteral("in"), 25.4, 4, true};
    case LengthUnit::Mm:
      break;
  }
  return {QStringLiteral("mm"), 1, 2};
}

QString AlignedTable(const std::vector<QStringList>& cells,
                     const std::function<bool(qsizetype)>& left) {
  // The first line sets the number of columns: `cells` must have one, and no later line may be
  // longer, or it would index past the widths. Shorter lines are fine.
  std::vector<qsizetype> widths(cells.front().size(), 0);
  for (const QStringList& line : cells) {
    for (qsizetype c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], line[c].size());
  }
  QString out;
  for (const QStringList& line : cells) {
    QStringList padded;
    for (qsizetype c = 0; c < line.size(); ++c) {
      // Without `left`, or where it says no, a cell is set to the right, so that figures with
      // equal decimals line up: under "index", a 1 gets four blanks before it.
      padded << (left && left(c) ? line[c].leftJustified(widths[c])
                                 : line[c].rightJustified(widths[c]));
    }
    // A cell on the left at the end of a line, or an empty one, would leave blanks hanging after
    // the text, so they are taken off.
    QString joined = padded.join(QStringLiteral("  "));
    while (joined.endsWith(' ')) joined.chop(1);
    out += joined + '\n';
  }
  return out;
}

const char* ModelKey(const model::SheetInputs& in) {
  // A bob without a diameter comes first, since it is a point whether or not --rigid was given.
  // The text returned is the untranslated one: InputsJson writes it as it is, so that it is the
  // same in any language, and ModelName translates it for people.
  if (in.bobDiameterMm == 0) return QT_TRANSLATE_NOOP("LengthsText", "point bob");
  return in.rigid ? QT_TRANSLATE_NOOP("LengthsText", "rigid ball")
                  : QT_TRANSLATE_NOOP("LengthsText", "ball hinged at its tie point");
}

QString ModelName(const model::SheetInputs& in) {
  return LengthsText::tr(ModelKey(in));
}

QString InputsLine(const LengthsRequest& request) {
  const ShownUnit unit = UnitOf(request.unit);
  const model::SheetInputs& in = request.inputs;
  // The places are filled in two rounds: the first nine values take %1 to %9, the next four %10 to
  // %13. The unit's name is the eighth and goes in wherever %8 stands. A value added in the middle
  // shifts the numbers of those after it.
  return LengthsText::tr(
             "%1, longest %2 per %3 s cycle, g %4 m/s^2 (%5), release %6 deg, bob diameter "
             "%7 %8, eye %9 %8, V spread %10 %8, spacing %11 %8, drift %12 deg, %13")
      .arg(LengthsText::tr("%n pendulum(s)", nullptr, in.count),
           LengthsText::tr("%n swing(s)", nullptr, in.longest), ShownPlain(in.cycleS),
           ShownPlain(in.gravityMPerS2), GravitySource(request), ShownPlain(in.releaseDeg),
           ShownPlain(in.bobDiameterMm / unit.mmPer), unit.name, ShownPlain(in.eyeMm / unit.mmPer))
      .arg(ShownPlain(in.vSpreadMm / unit.mmPer), ShownPlain(model::SpacingMm(in) / unit.mmPer),
           ShownPlain(in.driftDeg), ModelName(in));
}

// Shared by the sheet and the tuning, so that both describe their inputs with the same keys. The
// spacing is the one the model works with, from SpacingMm.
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
      {QStringLiteral("model"), QLatin1String(ModelKey(in))},
      {QStringLiteral("units"), unit.name},
      {QStringLiteral("beam_margin"), request.workshop.beamMarginMm / unit.mmPer},
      {QStringLiteral("knot_allowance"), request.workshop.knotAllowanceMm / unit.mmPer},
  };
  // These keys, and the two for latitude below, appear only when they played a part, so a missing
  // key means that the option was not used.
  if (request.workshop.stringDiameterMm > 0) {
    inputs.insert(QStringLiteral("string_diameter"),
                  request.workshop.stringDiameterMm / unit.mmPer);
    inputs.insert(QStringLiteral("string_material"),
                  QString::fromLatin1(request.workshop.string.name));
    inputs.insert(QStringLiteral("ball_mass_g"), request.workshop.ballMassG.value_or(0));
  }
  if (request.fromLatitude) {
    inputs.insert(QStringLiteral("latitude_deg"), request.fromLatitude->latitudeDeg);
    inputs.insert(QStringLiteral("altitude_m"), request.fromLatitude->altitudeM);
  }
  return inputs;
}

QString SwingsToTimeText(const LengthsRequest& request) {
  const model::SheetInputs& in = request.inputs;
  QString first = LengthsText::tr("%1 swings of pendulum 1")
                      .arg(Whole(model::SwingsToTime(in, 1, request.timingErrorS)));
  // With a single pendulum there is no range to give. Otherwise the two ends of the row are named:
  // the swings to time for pendulum 1 and for the last one.
  if (in.count == 1) return first;
  return first +
         LengthsText::tr(" to %1 of pendulum %2")
             .arg(Whole(model::SwingsToTime(in, in.count, request.timingErrorS)), Whole(in.count));
}

QStringList ReadableSheet::lines() const {
  // Warnings come between the shopping and the timing, and take no room when there are none. The
  // inputs and the table are not among these lines: Text puts them in front itself.
  return QStringList{columns, beam, shopping} + warnings + QStringList{timing};
}

namespace {

// Where neighbouring strings cross, and the remedies, in one line; none when nothing crosses.
QStringList CrossingWarning(const LengthsRequest& request, const std::vector<model::SheetRow>& rows,
                            const ShownUnit& unit) {
  const model::SheetInputs& in = request.inputs;
  const std::vector<model::StringClash> clashes = model::StringClashes(in, rows);
  if (clashes.empty()) return {};
  const auto with = [&](double mm) { return Length(mm, unit) + ' ' + unit.name; };
  // Crossings of neighbours are told apart, as the message is built on them. From the pairs 1-2,
  // 1-3 and 2-3 it takes 1-2 and 2-3 as neighbours and 2 as the farthest apart, then names the
  // first and last neighbours and adds "up to 2 apart".
  std::vector<model::StringClash> neighbours;
  int farthest = 1;
  for (const model::StringClash& c : clashes) {
    if (c.shorter == c.longer + 1) neighbours.push_back(c);
    farthest = std::max(farthest, c.shorter - c.longer);
  }
  QString where;
  // Pendulums farther apart can cross without any neighbours doing so; then the first such pair
  // stands for them all.
  if (neighbours.empty()) {
    where = LengthsText::tr("the strings of pendulums %1 and %2 cross %3 below the beam")
                .arg(Whole(clashes.front().longer), Whole(clashes.front().shorter),
                     with(clashes.front().depthMm));
  } else {
    const model::StringClash& first = neighbours.front();
    const model::StringClash& last = neighbours.back();
    where =
        LengthsText::tr("neighbouring V strings cross, %1 below the beam for pendulums %2 and %3")
            .arg(with(first.depthMm), Whole(first.longer), Whole(first.shorter));
    if (neighbours.size() > 1) {
      where += LengthsText::tr(" to %1 for %2 and %3")
                   .arg(with(last.depthMm), Whole(last.longer), Whole(last.shorter));
    }
    if (farthest > 1) {
      where +=
          LengthsText::tr(", and so do those of pendulums up to %1 apart").arg(Whole(farthest));
    }
  }
  const model::ClashRemedies r = model::RemediesFor(in, rows, SwingDeg(in));
  // The beam as it would be at the wider spacing: today's length plus the extra for each gap
  // between pendulums. Twelve pendulums moved from 40 to 55 mm apart need 11 * 15 = 165 mm more.
  const double beamMm = model::BeamLengthMm(in, request.workshop.beamMarginMm) +
                        (in.count - 1) * (r.closestSpacingMm - model::SpacingMm(in));
  QString rails;
  if (r.railsClear) {
    rails = LengthsText::tr(
                "; or odd and even pendulums from two rails at least %1 apart, for swings of up "
                "to %2 deg (closer, strings of neighbours still meet as they swing apart)")
                .arg(with(r.railGapMm), ShownPlain(r.swingDeg));
  } else {
    // With odd and even pendulums on separate rails, those that share a rail are two spacings
    // apart. When they still cross, the message gives that distance instead of a gap between
    // rails.
    rails =
        LengthsText::tr("; two rails would not do: a rail's own pendulums, %1 apart, still cross")
            .arg(with(2 * model::SpacingMm(in)));
  }
  return {LengthsText::tr("warning: %1: crossed, they are caught on each other, and whenever one "
                          "swings ahead of the other its strings press on the other's. Remedies: a "
                          "V of at most %2 at this spacing; or a spacing of at least %3, on a beam "
                          "of %4%5")
              .arg(where, with(r.widestSpreadMm), with(r.closestSpacingMm), with(beamMm), rails)};
}

// What the strings' stretch and mass do to the row, with --string-diameter; none without it.
QStringList EffectWarnings(const LengthsRequest& request, const std::vector<model::SheetRow>& rows,
                           const ShownUnit& unit) {
  const model::SheetInputs& in = request.inputs;
  const model::Workshop& shop = request.workshop;
  const std::vector<model::StringEffect> effects = model::StringEffects(in, rows, shop);
  if (effects.empty()) return {};
  // Stretch is finer than a tape's step: in decimals, to a hundredth of a millimetre.
  const auto with = [&](double mm) {
    return Fixed(mm / unit.mmPer, unit.decimals) + ' ' + unit.name;
  };
  const QString allowed = LengthsText::tr("the %1 deg allowed").arg(ShownPlain(in.driftDeg));
  // Goes by what differs between the pendulums, not by their whole drift: a drift common to all of
  // them keeps the wave together and only changes how long its cycle lasts.
  const auto verdict = [&](double differingDeg, const QString& remedy) {
    return differingDeg > in.driftDeg ? LengthsText::tr("more than %1: %2").arg(allowed, remedy)
                                      : LengthsText::tr("within %1").arg(allowed);
  };
  // The least and largest of each, and what differs between pendulums once the cycle has changed.
  double stiffMm = 0, stretchyMm = 0, slowLeastDeg = HUGE_VAL, slowMostDeg = 0, massDeg = 0;
  double stringG = 0;
  double stringShare = 0;  // of the ball's mass, the most
  std::vector<double> stiff, stretchy, mass;
  for (const model::StringEffect& e : effects) {
    stiffMm = std::max(stiffMm, e.stretchStiffMm);
    stretchyMm = std::max(stretchyMm, e.stretchStretchyMm);
    slowLeastDeg = std::min(slowLeastDeg, -e.stretchStiffDeg);
    slowMostDeg = std::max(slowMostDeg, -e.stretchStretchyDeg);
    massDeg = std::max(massDeg, std::abs(e.massDeg));
    stringG = std::max(stringG, e.stringMassG);
    // The largest share decides whether the mass estimate can be believed: 3 g of string under a
    // 20 g ball is 15 %, above the 10 % limit, and adds the note that the figure is only a sign.
    stringShare = std::max(stringShare, e.stringMassG / shop.ballMassG.value_or(1));
    stiff.push_back(e.stretchStiffDeg);
    stretchy.push_back(e.stretchStretchyDeg);
    mass.push_back(e.massDeg);
  }
  // Each set of drifts is split by itself into a change of the cycle and what is left between
  // pendulums. The lists must hold one drift per pendulum in the order of the rows, which is how
  // the loop fills them.
  const model::DriftSplit stiffSplit = model::SplitDrifts(in, stiff);
  const model::DriftSplit stretchySplit = model::SplitDrifts(in, stretchy);
  const model::DriftSplit massSplit = model::SplitDrifts(in, mass);
  const QString string =
      LengthsText::tr("%1 %2 %3 strings (E %4 to %5 GPa) under a %6 g ball")
          .arg(ShownPlain(shop.stringDiameterMm / unit.mmPer), unit.name,
               QString::fromLatin1(shop.string.name), ShownPlain(shop.string.stretchyGPa),
               ShownPlain(shop.string.stiffGPa), Fixed(shop.ballMassG.value_or(0), 1));
  // The verdict on stretch is taken at the stretchy end. For the strings' mass the change of the
  // cycle is negated, since the sentence says that it shortens.
  return {
      LengthsText::tr("stretch, estimated for %1: each string stretches by up to %2 (stiff) to %3 "
                      "(stretchy); with the lengths set before the balls hang, the pendulums run "
                      "%4 to %5 deg a cycle slow. What is common to all only lengthens the "
                      "cycle, by %6 to %7 s; what differs between them, up to %8 to "
                      "%9 deg, is %10")
          .arg(string, with(stiffMm), with(stretchyMm), Fixed(slowLeastDeg, 1),
               Fixed(slowMostDeg, 1), Fixed(stiffSplit.cycleChangeS, 2),
               Fixed(stretchySplit.cycleChangeS, 2), Fixed(stiffSplit.differingDeg, 1))
          .arg(Fixed(stretchySplit.differingDeg, 1),
               verdict(stretchySplit.differingDeg,
                       LengthsText::tr("set and check every length with its ball hanging"))),
      LengthsText::tr("the strings' own mass, up to %1 g a pendulum, which the lengths leave out, "
                      "makes the pendulums up to %2 deg a cycle fast; common to all, that shortens "
                      "the cycle by %3 s, and what differs between them, up to %4 deg, is %5")
              .arg(Fixed(stringG, 2), Fixed(massDeg, 1), Fixed(-massSplit.cycleChangeS, 3),
                   Fixed(massSplit.differingDeg, 1),
                   verdict(
                       massSplit.differingDeg,
                       LengthsText::tr("a heavier ball or a finer string would shrink it, or tune "
                                       "the build by its timings")))
          // The estimate is to first order in the strings' mass against the ball's.
          + (stringShare > kFirstOrderShare
                 ? LengthsText::tr("; but the strings weigh %1 % of the ball, too much for this "
                                   "estimate, which takes them as light: a sign, not a figure")
                       .arg(Fixed(stringShare * 100, 0))
                 : QString()),
  };
}

}  // namespace

QString Length(double mm, const ShownUnit& unit) {
  if (!unit.fractions) return Fixed(mm / unit.mmPer, unit.decimals);
  // Rounded once, to whole 32nds, and split only then, so that a fraction which rounds up carries
  // into the inches: 25.3 mm is 31.87 parts, rounds to 32 and reads "1". 100 mm is 126 parts, or 3
  // and 30/32, and reads "3 15/16".
  const long long parts = std::llround(std::abs(mm) / unit.mmPer * kInchParts);
  const long long whole = parts / kInchParts;
  long long part = parts % kInchParts;
  long long of = kInchParts;
  // As 32 is a power of two, halving is enough to reduce the fraction: 24/32 becomes 12/16, 6/8
  // and then 3/4.
  while (part != 0 && part % 2 == 0) {
    part /= 2;
    of /= 2;
  }
  // A small negative length that rounds to nothing gets no minus sign, so "-0" is not printed. The
  // whole inches are left out before a fraction when they are 0, but a plain zero still prints
  // "0".
  QString text = mm < 0 && parts != 0 ? QStringLiteral("-") : QString();
  if (whole != 0 || part == 0) text += QString::number(whole);
  if (part != 0) text += QStringLiteral("%1%2/%3").arg(whole != 0 ? " " : "").arg(part).arg(of);
  return text;
}

double StepMm(const ShownUnit& unit) {
  // The smallest difference Length can show: 0.01 mm for both metric units, 25.4 / 32 = 0.794 mm
  // for fractions. Half of it is the limit under which a change is not worth telling, and
  // FormatTuning also hands it to the model.
  return unit.fractions ? unit.mmPer / kInchParts : unit.mmPer * std::pow(10.0, -unit.decimals);
}

QString SheetOptionsText(const LengthsRequest& request) {
  const model::SheetInputs& in = request.inputs;
  const model::SheetInputs defaults;
  const ShownUnit unit = UnitOf(request.unit);
  QStringList options;
  // Only what differs from the defaults is listed, so an empty text means the default sheet. The
  // comparison is made in the units of the request, mm for lengths, and the division by `per`
  // comes after it, so that the figure agrees with the --units added at the end.
  const auto option = [&](const char* name, double value, double fallback, double per = 1) {
    if (value != fallback) {
      options << QStringLiteral("--%1 %2").arg(QLatin1String(name), Plain(value / per));
    }
  };
  option("count", in.count, defaults.count);
  option("longest", in.longest, defaults.longest);
  option("cycle", in.cycleS, defaults.cycleS);
  if (request.fromLatitude) {
    // No latitude equals infinity, so it is always written, even at 0: it is what shows that
    // gravity was worked out and not given. An altitude of 0 may be left out.
    option("latitude", request.fromLatitude->latitudeDeg, HUGE_VAL);
    option("altitude", request.fromLatitude->altitudeM, 0);
  } else {
    option("g", in.gravityMPerS2, defaults.gravityMPerS2);
  }
  option("release", in.releaseDeg, defaults.releaseDeg);
  option("bob-diameter", in.bobDiameterMm, defaults.bobDiameterMm, unit.mmPer);
  option("v-spread", in.vSpreadMm, defaults.vSpreadMm, unit.mmPer);
  option("eye", in.eyeMm, defaults.eyeMm, unit.mmPer);
  if (in.rigid) options << QStringLiteral("--rigid");
  option("drift", in.driftDeg, defaults.driftDeg);
  option("timing-error", request.timingErrorS, LengthsRequest().timingErrorS);
  if (request.unit == LengthUnit::Cm) options << QStringLiteral("--units cm");
  if (request.unit == LengthUnit::In) options << QStringLiteral("--units in");
  return options.join(' ');
}

// The sheet in words for people: translated, and rounded to what a tape can show. `rows` must have
// at least one row, as the first gives the height, and the last the beam's length and the
// tolerance tested for fractions.
ReadableSheet Readable(const LengthsRequest& request, const std::vector<model::SheetRow>& rows) {
  const ShownUnit unit = UnitOf(request.unit);
  const model::SheetInputs& in = request.inputs;
  const model::Workshop& shop = request.workshop;
  const auto length = [&](double mm) { return Length(mm, unit); };
  const auto with = [&](double mm) { return length(mm) + ' ' + unit.name; };
  const auto tolerance = [&](double mm) { return QStringLiteral("\u00b1") + FineLength(mm, unit); };
  ReadableSheet sheet;
  sheet.inputs = InputsLine(request);
  const QString u = QStringLiteral(" (%1)").arg(unit.name);
  sheet.cells = {{LengthsText::tr("index"), LengthsText::tr("swings"),
                  LengthsText::tr("period (s)"), LengthsText::tr("10 swings (s)"),
                  LengthsText::tr("length") + u, LengthsText::tr("tolerance") + u,
                  LengthsText::tr("string") + u, LengthsText::tr("string tol.") + u,
                  LengthsText::tr("place") + u, LengthsText::tr("to bottom") + u,
                  LengthsText::tr("holes") + u}};
  for (const model::SheetRow& row : rows) {
    QStringList holes;
    // A hole's place only spaces the pendulums: a tenth of the lengths' precision does.
    for (const double mm : model::HolesMm(in, row, shop.beamMarginMm)) {
      // One decimal less than the lengths: 0.1 mm, or 0.01 cm. Fractions have no coarser form here
      // and stay in 32nds.
      holes << (unit.fractions ? length(mm) : Fixed(mm / unit.mmPer, unit.decimals - 1));
    }
    sheet.cells.push_back({Whole(row.index), Whole(row.swings), Fixed(row.periodS, kPeriodDecimals),
                           Fixed(row.tenSwingsS, kStopwatchDecimals), length(row.lengthMm),
                           tolerance(row.toleranceMm), length(row.stringMm),
                           tolerance(row.stringToleranceMm), length(row.placeMm),
                           length(model::ToBallBottomMm(in, row)),
                           holes.join(QStringLiteral(" & "))});
  }
  const double heightMm = model::ToBallBottomMm(in, rows.front());
  sheet.columns = LengthsText::tr(
                      "length: vertical, from the pivot line to the ball's centre; string: each "
                      "string of the V, from the beam to where it is tied; tolerance: the error "
                      "that moves a pendulum by %1 deg in one cycle; place: along the beam from "
                      "pendulum 1's pivot; to bottom: from the pivot line to the bottom of the "
                      "ball; holes: to drill, from the beam's left end")
                      .arg(ShownPlain(in.driftDeg));
  sheet.beam = LengthsText::tr(
                   "beam: %1 between the end pivots; cut it %2 long, holes %3 from each end "
                   "(--beam-margin); height: %4 from the beam to the bottom of the longest ball; "
                   "frame: the pivot line %5 above the base, for %6 under the longest ball")
                   .arg(with(rows.back().placeMm), with(model::BeamLengthMm(in, shop.beamMarginMm)),
                        with(shop.beamMarginMm), with(heightMm),
                        with(heightMm + BaseClearanceMm(unit)), with(BaseClearanceMm(unit)));
  const model::StringToBuy string = model::StringNeeded(in, rows, shop.knotAllowanceMm);
  // A reel is sold by the metre, or by the foot.
  const auto reel = [&](double mm) {
    constexpr double kMmPerFoot = 304.8;
    // Both metric units are given in metres: 12500 mm is "12.50 m". With fractions, 3048 mm is
    // "10.0 ft".
    return unit.fractions ? Fixed(mm / kMmPerFoot, 1) + QStringLiteral(" ft")
                          : Fixed(mm / 1000, 2) + QStringLiteral(" m");
  };
  QStringList buy = {
      LengthsText::tr("%1, %2 in all (%3 hanging and %4 a string for knots, --knot-allowance), "
                      "each cut to its string and %4")
          .arg(LengthsText::tr("%n string(s)", nullptr, string.pieces), reel(string.cutMm),
               reel(string.hangingMm), with(shop.knotAllowanceMm))};
  buy << (in.bobDiameterMm > 0
              ? LengthsText::tr("%n ball(s) of %1", nullptr, in.count).arg(with(in.bobDiameterMm))
              : LengthsText::tr("%n bob(s)", nullptr, in.count));
  if (in.eyeMm > 0) {
    buy << LengthsText::tr("%n eye(s) of %1", nullptr, in.count).arg(with(in.eyeMm));
  }
  // Fewer holes than strings means that some strings share one, and the text then says so. The
  // count goes in for %n, which leaves %1 for the beam's length, filled in after the choice
  // between the two texts.
  const int holes = static_cast<int>(model::BeamHoles(in, rows, shop.beamMarginMm).size());
  buy << (holes < string.pieces
              ? LengthsText::tr("a beam of %1 with %n hole(s), some shared by two strings", nullptr,
                                holes)
              : LengthsText::tr("a beam of %1 with %n hole(s)", nullptr, holes))
             .arg(with(model::BeamLengthMm(in, shop.beamMarginMm)));
  sheet.shopping = LengthsText::tr("to buy: ") + buy.join(QStringLiteral("; "));
  sheet.warnings = CrossingWarning(request, rows, unit) + EffectWarnings(request, rows, unit);
  // A tape in 32nds sets a length up to 1/64 in off: more than a fine tolerance.
  if (unit.fractions && rows.back().toleranceMm < StepMm(unit) / 2) {
    sheet.warnings
        << LengthsText::tr(
               "lengths in fractions are to the nearest 1/32 in, up to 1/64 in off, and pendulums "
               "with a tolerance of \u00b1<1/64 drift more than %1 deg a cycle if set by them: set "
               "those from the decimals of --format csv, or close, and tune them by their timings")
               .arg(ShownPlain(in.driftDeg));
  }
  sheet.timing = LengthsText::tr(
                     "to tune with a stopwatch whose timing may be off by %1 s (--timing-error): "
                     "time %2 for the tolerance, or film the row for a minute and measure it "
                     "with veltaro-measure")
                     .arg(ShownPlain(request.timingErrorS), SwingsToTimeText(request));
  return sheet;
}

QString FormatTuning(const LengthsRequest& request) {
  const ShownUnit unit = UnitOf(request.unit);
  const model::SheetInputs& in = request.inputs;
  // The sheet is built again from the inputs for its tolerances. The subscript index - 1 below
  // relies on ReadTimings, which lets through no index outside 1 to the count.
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
    // Dividing by the swings is what makes a long timing better: an error of 0.2 s is 0.02 s a
    // swing over 10 swings, but 0.01 s over 20. The model gets the period alone, not the count, so
    // the `swings` in its result cannot be the number that was timed.
    const model::MeasuredTuning t =
        model::TuneMeasured(in, m.index, m.seconds / m.swings, request.timingErrorS / m.swings,
                            in.releaseDeg, StepMm(unit));
    const double toleranceMm = sheet[static_cast<size_t>(m.index - 1)].toleranceMm;
    rows.push_back({t, t.lengthChangeUncertaintyMm <= toleranceMm,
                    model::SwingsToTime(in, m.index, request.timingErrorS)});
  }
  const auto verdict = [](const Timed& r) {
    // Being unsure comes first, since a timing too rough to tell says nothing about leaving the
    // bob either. These words are for programs and are not translated. They are also stricter than
    // the table, which may print a change and ask for another timing, where this says just "time".
    if (!r.decided) return QStringLiteral("time");
    if (r.t.leave) return QStringLiteral("leave");
    return r.t.tuning.lengthChangeMm > 0 ? QStringLiteral("lower") : QStringLiteral("raise");
  };
  if (request.format == SheetFormat::Json) {
    QJsonArray tuned;
    for (const Timed& r : rows) {
      const model::Tuning& t = r.t.tuning;
      // A positive lower_bob_by lowers the bob and a negative one raises it. The number is given
      // whatever the verdict, so a reader has to look at the verdict before acting on it.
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
                                  {QStringLiteral("inputs"), InputsJson(request, unit)},
                                  {QStringLiteral("options"), SheetOptionsText(request)},
                                  {QStringLiteral("timing_error_s"), request.timingErrorS},
                                  {QStringLiteral("tuning"), tuned}})
            .toJson(QJsonDocument::Indented));
  }
  // The header and the rows are two lists of twelve in the same order and must change together.
  // Unlike the JSON, this form does not carry the inputs that the timings were compared with.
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
                         CsvFixed(t.measuredS, kFullDecimals),
                         CsvFixed(t.targetS, kFullDecimals),
                         CsvFixed(t.lengthChangeMm / unit.mmPer, kFullDecimals),
                         CsvFixed(t.stringChangeMm / unit.mmPer, kFullDecimals),
                         CsvFixed(t.driftNowDeg, kFullDecimals),
                         CsvFixed(t.driftAfterDeg, kFullDecimals),
                         CsvFixed(r.t.lengthChangeUncertaintyMm / unit.mmPer, kFullDecimals),
                         CsvFixed(r.t.driftUncertaintyDeg, kFullDecimals),
                         verdict(r),
                         QString::number(r.swingsNeed)}
                 .join(',') +
             '\n';
    }
    return out;
  }
  std::vector<QStringList> cells = {{LengthsText::tr("index"), LengthsText::tr("swings"),
                                     LengthsText::tr("measured (s)"), LengthsText::tr("target (s)"),
                                     LengthsText::tr("change"), LengthsText::tr("each string"),
                                     LengthsText::tr("drift now"), LengthsText::tr("after")}};
  for (const Timed& r : rows) {
    const model::Tuning& t = r.t.tuning;
    // "lower the bob 0.84 \u00b1 0.11 mm"
    const auto lengthChange = [&] {
      return BobChange(
          t.lengthChangeMm, unit,
          QStringLiteral(" \u00b1 ") + FineLength(r.t.lengthChangeUncertaintyMm, unit));
    };
    QString change;
    QString string;
    // Too few swings timed for the tolerance, but a change plainly needed: at least two
    // deviations of it, which comes true 98 times in 100.
    constexpr double kPlainDeviations = 2;
    // A change of 0.84 mm with a deviation of 0.30 is over twice that, so the table prints it and
    // asks for a longer timing afterwards. One of 0.50 mm is not, and the table asks for the
    // timing alone.
    const bool plain =
        std::abs(t.lengthChangeMm) > kPlainDeviations * r.t.lengthChangeUncertaintyMm;
    if (!r.decided && plain) {
      change = lengthChange() + LengthsText::tr(", then time %1 swings").arg(r.swingsNeed);
    } else if (!r.decided) {
      // The string's cell is left empty on purpose in both undecided cases, and so is the drift
      // afterwards: neither could be relied on yet.
      change = LengthsText::tr("time %1 swings").arg(r.swingsNeed);
    } else if (r.t.leave) {
      change = LengthsText::tr("leave it");
      string = LengthsText::tr("as it is");
    } else {
      change = lengthChange();
      string = StringChange(t.stringChangeMm, unit);
    }
    // The uncertainty goes between the figure and its unit, as in "+3.2 ± 0.4 deg", so the unit is
    // cut from the first part and put back at the end.
    cells.push_back({Whole(t.index), Whole(t.swings), Fixed(t.measuredS, kPeriodDecimals),
                     Fixed(t.targetS, kPeriodDecimals), change, string,
                     Degrees(t.driftNowDeg).chopped(4) + QStringLiteral(" \u00b1 ") +
                         Fixed(r.t.driftUncertaintyDeg, 1) + QStringLiteral(" deg"),
                     r.decided ? Degrees(t.driftAfterDeg) : QString()});
  }
  // What the timings were measured against, so that a build tuned against another sheet shows:
  // the options as typed, and the inputs with the model. Then numbers to the right, words (the
  // change and the string's) to the left.
  const QString options = SheetOptionsText(request);
  QString out = LengthsText::tr("tuning against the sheet of veltaro-lengths %1\n%2\n")
                    .arg(options.isEmpty() ? LengthsText::tr("(its defaults)") : options,
                         InputsLine(request));
  // Columns 4 and 5, counted from 0, are the change and the string's. A column put in before them
  // has to move these numbers.
  out += AlignedTable(cells, [](qsizetype column) { return column == 4 || column == 5; });
  out += LengthsText::tr(
             "change: to the length, pivot line to ball centre, \u00b1 one standard deviation for "
             "timings off by %1 s (--timing-error); leave it: within the tolerance; time N "
             "swings: too few timed to tell; drift: degrees of its swing a cycle against the row, "
             "+ ahead (too fast), - behind; after: once the change is made as printed\n")
             .arg(ShownPlain(request.timingErrorS));
  return out;
}

QString FormatSheet(const LengthsRequest& request, const std::vector<model::SheetRow>& rows) {
  const ShownUnit unit = UnitOf(request.unit);
  // The PDF falls in with the text, so that whatever the format, a sheet comes back. Text is given
  // no unit because Readable works it out from the request.
  switch (request.format) {
    case SheetFormat::Csv:
      return Csv(request, rows, unit);
    case SheetFormat::Json:
      return Json(request, rows, unit);
    case SheetFormat::Text:
    case SheetFormat::Pdf:
      break;
  }
  return Text(request, rows);
}

}  // namespace veltaro::cli
