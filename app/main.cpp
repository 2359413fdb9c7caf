// SPDX-License-Identifier: MIT
// Veltaro: an animated model of a pendulum wave.
#include "languages.h"
#include "main_window.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

using namespace veltaro::app;
namespace languages = veltaro::languages;

namespace {

constexpr char kProgram[] = "veltaro";

// What --help prints: the window's whole command line and its keys.
QString Usage() {
  // The whole help is one message, looked up when Usage runs, so the language must be set by then.
  // The English text is also the lookup key: changing a single character here leaves existing
  // translations unmatched, and the English is shown instead.
  return QCoreApplication::translate(
      "veltaro",
      "Usage: veltaro [--help] [--version] [--language CODE]\n"
      "Shows an animated model of a pendulum wave in a window.\n"
      "\n"
      "Options:\n"
      "  -h, --help   print this help and exit\n"
      "  --version    print the version and exit\n"
      "  --language CODE  show the texts in that language (de, fr, es, pt_BR, it, pl, tr, ar);\n"
      "               by default the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
      "Any other argument is left to Qt (for example -platform) or ignored.\n"
      "\n"
      "Keys in the window:\n"
      "  Tab          moves through the description, Start, the two number fields, the run speed\n"
      "               and Sound\n"
      "  Space        on the button starts a run and, pressed again, stops it\n"
      "  Up, Down     choose the run speed\n"
      "  Pause        pauses a run and resumes it, from any control (so does a media play/pause "
      "key);\n"
      "               the drawing's context menu steps, jumps (pausing first) and finds the "
      "moments\n"
      "               where the row forms one to four groups\n"
      "  M            sound on or off (so does the Sound box): each bob chimes as it passes the\n"
      "               middle, through the desktop's sound server (PipeWire or PulseAudio)\n"
      "  F11          the drawing alone, full screen (so does a double-click on it)\n"
      "\n"
      "Keys full screen:\n"
      "  Space        pause or resume; stopped, go on; before any run, start one\n"
      "  Right, Left  one frame on or back; with Shift, one second\n"
      "  Page Down, Page Up  the next or previous moment (a presenter's remote)\n"
      "  Home         back to 0 s\n"
      "  S            Start or Stop\n"
      "  H, Shift+H   slower or faster: full, half, a quarter, an eighth\n"
      "  L            a steady swing that goes on, or one that dies away\n"
      "  K            light colours for a bright room, or the dark ones\n"
      "  B            the bar and its cycle always, or as the mouse moves\n"
      "  C            a colour for each bob, the wave from above, arrows at the moments\n"
      "  V            end on, from above, or both\n"
      "  M            sound on or off\n"
      "  F1, ?        these keys;  F11, Esc  back to the window\n"
      "\n"
      "The manual: man veltaro. Beside it: veltaro-lengths (a build sheet for a real one) and\n"
      "veltaro-render (a run into a video or images).\n");
}

}  // namespace

// The first match in argument order wins: "--version --help" prints only the version.
int main(int argc, char* argv[]) {
  // --help and --version answer before any display is needed.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == "--version") {
      std::printf("veltaro %s\n", VELTARO_VERSION);
      return 0;
    }
    if (arg == "--help" || arg == "-h") {
      // A core application needs no display, so the help also prints on a bare console or over a
      // remote shell.
      QCoreApplication core(argc, argv);
      languages::SpeakLanguage(kProgram, argc, argv);
      // The converted bytes are a temporary that lives until the end of this statement, long
      // enough for fputs. Since fputs takes no format, a percent sign in a translation prints as
      // it stands.
      std::fputs(Usage().toLocal8Bit().constData(), stdout);
      return 0;
    }
  }
  // Qt takes argc by reference and removes the options it knows, such as -platform, so
  // SpeakLanguage below sees only the rest.
  QApplication app(argc, argv);
  // A text is translated when it is fetched, so this comes before the form is built.
  languages::SpeakLanguage(kProgram, argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral(VELTARO_APP_ID));
  // Declared after app, the form is destroyed before it on return; Qt requires that widgets never
  // outlive the application object.
  TForm1 Form1;
  Form1.show();
  // Blocks in the event loop until the application quits; its result becomes the exit status.
  return app.exec();
}
