// SPDX-License-Identifier: MIT
// The options of veltaro-measure: the build's, as the sheet takes them, and the clip's.
#include "measure_options.h"

#include "command_line.h"
#include "file_names.h"
#include "sheet_options.h"
#include "texts.h"

namespace veltaro::cli {

// Declares the command line of veltaro-measure and turns what was parsed from it into a
// MeasureRequest. AddMeasureOptions must fill the parser before the caller parses;
// ReadMeasureOptions then looks the same options up by name, so a renamed option has to change in
// both. Reading gathers its complaints in one OptionReader, and the checks that compare file
// names, then those of the sheet, run only once it has none.
void AddMeasureOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(MeasureText::tr(
      "Measures a real pendulum wave from a clip of it, filmed from below (the phone on the\n"
      "floor under the row, looking up) or from above, the whole row in the picture, for a\n"
      "minute: each pendulum's period and swing, and the change to its length that brings it\n"
      "to the sheet veltaro-lengths prints for the same options.\n"
      "\n"
      "period     the time of a swing, there and back, with its standard deviation\n"
      "swing      the swing's angle either side, at the clip's start and its end\n"
      "change     to the length, pivot line to ball centre, for the period brought to the\n"
      "           sheet's --release by the law of wide swings; \"leave it\" within the tolerance\n"
      "drift      degrees of its swing a cycle against the row now, + ahead, - behind\n"
      "\n"
      "The picture's scale comes from the bobs' spacing (--spacing, or the sheet's)."));
  AddCommonOptions(parser);
  AddSheetOptions(parser);
  parser.addOptions({
      {QStringLiteral("format"),
       MeasureText::tr("text (an aligned table), csv or json (default text)."),
       QStringLiteral("F")},
      {{QStringLiteral("o"), QStringLiteral("output")},
       MeasureText::tr("Write to FILE (- for standard output, the default); it is replaced only "
                       "once the whole result is made."),
       QStringLiteral("FILE")},
      {QStringLiteral("overlay"),
       MeasureText::tr("Draw what was tracked over the clip's first frame into FILE.png: each "
                       "bob's swing and its number, to check that the right bobs were found in "
                       "the right order. Written also when fewer bobs are found than --count."),
       QStringLiteral("FILE")},
  });
  parser.addPositionalArgument(
      QStringLiteral("VIDEO"),
      MeasureText::tr("The clip: MP4, MOV, MKV or WebM, as a phone films."));
}

// Gives either a request with an empty error or no request with the reason, so a caller can test
// either member. A failed read does not return at once: the remaining options are still read, and
// the error is looked at once after them.
MeasureReading ReadMeasureOptions(const QCommandLineParser& parser) {
  MeasureRequest request;
  OptionReader read(parser);
  if (const QString repeated = RepeatedOption(parser); !repeated.isEmpty()) read.fail(repeated);
  ReadSheetOptions(read, request.build);
  // A further format needs its word here, its value in MeasureFormat and a mention in the help
  // text above.
  read.choice<MeasureFormat>("format",
                             {{QStringLiteral("text"), MeasureFormat::Text},
                              {QStringLiteral("csv"), MeasureFormat::Csv},
                              {QStringLiteral("json"), MeasureFormat::Json}},
                             request.format);
  // Asking isSet first tells an option left out, which keeps the empty name that means standard
  // output, from one given an empty name, which is refused.
  if (read.isSet("output")) {
    request.output = read.value("output");
    if (request.output.isEmpty()) read.fail(MeasureText::tr("-o needs a file name"));
  }
  if (read.isSet("overlay")) {
    request.overlay = read.value("overlay");
    if (request.overlay.isEmpty()) read.fail(MeasureText::tr("--overlay needs a file name"));
  }
  const QStringList clips = parser.positionalArguments();
  if (clips.isEmpty()) {
    read.fail(MeasureText::tr("no clip given: veltaro-measure [options] VIDEO"));
  } else if (clips.size() > 1) {
    read.fail(MeasureText::tr("one clip at a time, not '%1' as well").arg(ShownName(clips[1])));
  } else {
    request.video = clips.front();
    if (request.video.isEmpty()) read.fail(MeasureText::tr("the clip's name is empty"));
  }
  // This has to precede the comparisons below: with no clip given, request.video is still empty
  // and there is nothing to compare with.
  if (!read.error().isEmpty()) return {std::nullopt, read.error()};

  // A slip of the keyboard must not replace the clip, nor one result with the other.
  const auto replaces = [&](const QString& written, const char* option) {
    // An empty name writes no file and "-" is standard output, so neither can replace the clip;
    // "-o row.mp4 row.mp4" is refused.
    return !written.isEmpty() && written != QLatin1String("-") && SameFile(written, request.video)
               ? MeasureText::tr("%1 %2 would replace the clip").arg(option, ShownName(written))
               : QString();
  };
  if (QString why = replaces(request.output, "-o"); !why.isEmpty()) return {std::nullopt, why};
  if (QString why = replaces(request.overlay, "--overlay"); !why.isEmpty()) {
    return {std::nullopt, why};
  }
  // Both names are empty when neither option is given, so without the first test every plain run
  // would be refused here.
  if (!request.output.isEmpty() && request.output == request.overlay) {
    return {std::nullopt, MeasureText::tr("-o and --overlay name the same file")};
  }
  if (const QString why = CheckSheet(parser, request.build); !why.isEmpty()) {
    return {std::nullopt, why};
  }
  return {request, QString()};
}

}  // namespace veltaro::cli
