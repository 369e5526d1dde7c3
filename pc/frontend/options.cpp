#include <charconv>
#include <fstream>
#include <sstream>

#include "pc/frontend/frontend.h"

namespace pc::frontend {
namespace {

constexpr int kMaxScale = 16;

std::string adapter_names() {
  std::string names;
  for (const Adapter adapter : all_adapters()) {
    if (!names.empty()) names += ", ";
    names += adapter_name(adapter);
  }
  return names;
}

std::optional<std::string> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::variant<Options, OptionsError> parse_options(const std::vector<std::string>& args) {
  Options options;
  std::size_t i = 0;
  // The value of an option, from "--name=value" or from the next argument.
  auto value_of = [&](const std::string& arg, const std::string& name,
                      std::string& value) -> std::optional<OptionsError> {
    if (arg.size() > name.size() && arg[name.size()] == '=') {
      value = arg.substr(name.size() + 1);
      return std::nullopt;
    }
    if (i + 1 >= args.size()) return OptionsError{name + " needs a value"};
    value = args[++i];
    return std::nullopt;
  };
  auto is = [](const std::string& arg, const std::string& name) {
    return arg == name || (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 &&
                           arg[name.size()] == '=');
  };

  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    if (arg == "--") {
      ++i;
      break;
    }
    if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) break;  // the program's own arguments
    if (arg == "--help") {
      options.help = true;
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
        const auto text = read_file(value.substr(1));
        if (!text) return OptionsError{"cannot read the key script file '" + value.substr(1) + "'"};
        options.keys = *text;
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
      if (ec != std::errc() || end != value.data() + value.size() || scale < 1 || scale > kMaxScale) {
        return OptionsError{"--scale needs a whole number from 1 to " + std::to_string(kMaxScale) +
                            ", not '" + value + "'"};
      }
      options.scale = scale;
    } else {
      return OptionsError{"unknown option '" + arg + "'"};
    }
  }
  options.program_args.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
  return options;
}

std::string options_help(std::string_view program_name, std::string_view program_usage) {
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
      << "  --snapshots DIR    folder for snapshots (default ./snapshots)\n"
      << "  --scale N          window scale factor (default: the largest that fits)\n"
      << "  --mute             no sound\n"
      << "  --help             this text\n"
      << "\nA headless run whose program waits for a key after the key script is spent\n"
      << "ends with exit code 3; a malformed key script is refused with exit code 2;\n"
      << "a run that could not save a {snap} of its key script ends with exit code 5.\n";
  return out.str();
}

}  // namespace pc::frontend
