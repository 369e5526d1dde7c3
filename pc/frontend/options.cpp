/*
 * Turns the command line into an Options value or a single OptionsError, and builds the text for
 * --help. parse_options walks the arguments once from the left; its value_of lambda shares the
 * index, so an option whose value stands in the next argument moves the walk on by one. The first
 * argument that is not an option ends the walk, and everything from there on belongs to the
 * program. Nothing is printed here: the caller shows the message or the help.
 */
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>

#include "pc/frontend/frontend.h"

namespace pc::frontend {
namespace {

constexpr int kMaxScale = 16;

// The error for an unknown adapter and the help text both use this list, so a new entry in
// all_adapters() shows up in both.
std::string adapter_names() {
  std::string names;
  for (const Adapter adapter : all_adapters()) {
    if (!names.empty()) names += ", ";
    names += adapter_name(adapter);
  }
  return names;
}

// Look at failure before text: an empty file leaves both of them empty, so an empty text alone
// does not mean that the reading failed.
struct FileText {
  std::string text;
  std::string failure;  // why the file could not be read; empty when it was
};

// The whole of a file. A folder opens but cannot be read: that is a failure
// too, not an empty text.
FileText read_file(const std::string& path) {
  // The unique_ptr closes the file on every return below, and does not call fclose when fopen gave
  // null.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
  if (!file) return {.failure = std::strerror(errno)};
  FileText result;
  std::array<char, 4096> buffer;
  std::size_t count = 0;
  // fread returns 0 at the end of the file and also on an error, so only the ferror check after
  // the loop tells the two apart. A file of 5000 bytes arrives as 4096 and then 904.
  while ((count = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0) {
    result.text.append(buffer.data(), count);
  }
  if (std::ferror(file.get())) return {.failure = std::strerror(errno)};
  return result;
}

}  // namespace

// The last of several equal options wins, so --scale 2 --scale 3 gives 3. The first error ends the
// parsing, even after --help: help and version are only flags here, and the caller acts on them
// once the whole line has parsed.
std::variant<Options, OptionsError> parse_options(const std::vector<std::string>& args) {
  Options options;
  std::size_t i = 0;
  // The value of an option, from "--name=value" or from the next argument.
  auto value_of = [&](const std::string& arg, const std::string& name,
                      std::string& value) -> std::optional<OptionsError> {
    // For --scale=3 the name is 7 characters long, arg[7] is the equals sign and the value is "3".
    // A bare --keys= gives an empty value, which is no error at this point.
    if (arg.size() > name.size() && arg[name.size()] == '=') {
      value = arg.substr(name.size() + 1);
      return std::nullopt;
    }
    if (i + 1 >= args.size()) return OptionsError{name + " needs a value"};
    // The next argument is taken whatever it looks like, so --keys --mute makes "--mute" the
    // script. The loop's own ++i then steps past the value.
    value = args[++i];
    return std::nullopt;
  };
  auto is = [](const std::string& arg, const std::string& name) {
    // The equals sign must follow the name directly, or --scaled would pass for --scale.
    return arg == name || (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 &&
                           arg[name.size()] == '=');
  };

  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    // The separator itself is dropped; what follows goes to the program even when it starts with a
    // dash.
    if (arg == "--") {
      ++i;
      break;
    }
    // An empty argument and a lone dash end the options too. The index stays on the argument, so
    // it becomes the program's first one.
    if (arg.size() < 2 || arg.front() != '-') break;  // the program's own arguments
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--mute") {
      options.mute = true;
    } else if (arg == "--mono-beside") {
      options.machine.mono_beside = true;
    } else if (is(arg, "--adapter")) {
      if (auto error = value_of(arg, "--adapter", value)) return *error;
      const auto adapter = adapter_from_name(value);
      if (!adapter) {
        return OptionsError{"unknown adapter '" + value + "'; choose one of " + adapter_names()};
      }
      options.machine.adapter = *adapter;
    } else if (is(arg, "--keys")) {
      if (auto error = value_of(arg, "--keys", value)) return *error;
      if (!value.empty() && value.front() == '@') {
        const std::string path = value.substr(1);
        FileText file = read_file(path);
        if (!file.failure.empty()) {
          return OptionsError{"cannot read the key script file '" + path + "': " + file.failure};
        }
        // An empty file still gives keys a value. run_main.cpp asks only whether there is a value,
        // so an empty script counts as given and keeps the tour from starting.
        options.keys = std::move(file.text);
      } else {
        options.keys = value;
      }
    } else if (is(arg, "--snapshots")) {
      if (auto error = value_of(arg, "--snapshots", value)) return *error;
      if (value.empty()) return OptionsError{"--snapshots needs a folder"};
      options.snapshots = value;
    } else if (is(arg, "--scale")) {
      if (auto error = value_of(arg, "--scale", value)) return *error;
      int scale = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), scale);
      // from_chars stops at the first character it cannot use, so the comparison with the end
      // refuses "2x". An empty value and a number too big for an int are reported through ec.
      if (ec != std::errc() || end != value.data() + value.size() || scale < 1 || scale > kMaxScale) {
        return OptionsError{"--scale needs a whole number from 1 to " + std::to_string(kMaxScale) +
                            ", not '" + value + "'"};
      }
      options.scale = scale;
    } else {
      return OptionsError{"unknown option '" + arg + "'"};
    }
  }
  // When the options used up all the arguments, i equals args.size() and the range is empty.
  options.program_args.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
  return options;
}

// The exit codes are spelled out in the text, so a change to a constant such as kUsageExit has to
// be repeated here.
std::string options_help(std::string_view program_name, std::string_view program_usage,
                         bool tours) {
  std::ostringstream out;
  out << "Usage: " << program_name << " [options]";
  if (!program_usage.empty()) out << " " << program_usage;
  out << "\n\nOptions of the virtual PC:\n"
      << "  --adapter NAME     display adapter: " << adapter_names() << " (default vga)\n"
      << "  --mono-beside      a monochrome display adapter beside the colour one\n"
      << "  --headless         run without a window, even when a display is present\n"
      << "  --keys SCRIPT      keys to type, or @FILE to read them from a file:\n"
      << "                     plain characters, <Enter> <Backspace> <Esc> <Tab> <Space>\n"
      << "                     <Up> <Down> <Left> <Right> <Home> <End> <PgUp> <PgDn>\n"
      << "                     <Ins> <Del> <F1>..<F10>, and {snap NAME} to save the\n"
      << "                     screen as NAME.png (and NAME.txt in a text mode) when the\n"
      << "                     program next waits for a key; \\ takes the next character\n"
      << "                     literally; line breaks are ignored\n"
      << "  --snapshots DIR    folder for snapshots; those asked for by name ({snap NAME},\n"
      << "                     a script's snapshot(name)) go to ./snapshots without it\n"
      << "  --scale N          window scale factor (default: the largest that fits)\n"
      << "  --mute             no sound\n"
      << "  -h, --help         this text\n"
      << "  --version          the program's name and version\n"
      << "\nA headless run whose program waits for a key after the key script is spent\n"
      << "ends with exit code 3; a malformed key script, or a key file that cannot be\n"
      << "read, is refused with exit code 2; a run that could not save a {snap} of its\n"
      << "key script ends with exit code 5, and one whose standard output could not be\n"
      << "written (a full disk) says so and ends with exit code 6.\n";
  if (tours) {
    out << "\nHeadless without --keys, " << program_name
        << " tours its screens and prints their text on\n"
        << "standard output; it saves their pictures only into the folder that\n"
        << "--snapshots names.\n";
  }
  return out.str();
}

}  // namespace pc::frontend
