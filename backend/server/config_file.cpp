/*
 * Reads TOML and hands each top-level key to the ServerSetting of that name as text, through the
 * same apply function the command line uses, so both follow the same value rules. The first
 * problem ends the work and is returned with its file and line. Settings applied before it stay in
 * the command, so a caller must not go on with the command after a failure.
 */
#include "backend/server/config_file.h"

#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "backend/server/command_line.h"
#include "backend/server/server_settings.h"

namespace handhold::backend {

namespace {

std::string At(const std::string& path, const toml::source_region& where) {
  return fmt::format("{}:{}", path, where.begin.line);
}

}  // namespace

std::string ApplyServerConfig(std::string_view text, const std::string& path,
                              ServerCommand& command) {
  toml::table table;
  try {
    // The whole text is parsed before any setting is applied, so a syntax error leaves the command
    // untouched.
    table = toml::parse(text, path);
  } catch (const toml::parse_error& error) {
    return fmt::format("{}: {}", At(path, error.source()), error.description());
  }
  // The table iterates in sorted key order, not in the order of the file, so no setting may rely
  // on being written before another.
  for (const auto& [key, node] : table) {
    const std::string name(key.str());
    const ServerSetting* setting = FindServerSetting(name);
    if (!setting) {
      return fmt::format(
          "{}: unknown setting \"{}\"; the settings are the options of "
          "handhold-backend --help without their dashes",
          At(path, key.source()), name);
    }
    // Having a reset function marks a setting as a list. Clearing first means an empty array
    // leaves the list empty.
    if (setting->reset) {
      // A list of texts, or one text.
      setting->reset(command);
      // A lone value becomes a list of one, so both shapes share the loop below. The pointers
      // refer to nodes owned by the table, which outlives them.
      std::vector<const toml::node*> items;
      if (const auto* array = node.as_array()) {
        for (const toml::node& item : *array) items.push_back(&item);
      } else {
        items.push_back(&node);
      }
      for (const toml::node* item : items) {
        const auto* text = item->as_string();
        if (!text) {
          return fmt::format("{}: {} wants texts in quotes, such as {} = [\"{}\"]",
                             At(path, item->source()), name, name, setting->placeholder);
        }
        if (std::string problem = setting->apply(command, text->get()); !problem.empty()) {
          return fmt::format("{}: {}", At(path, item->source()), problem);
        }
      }
      continue;
    }
    std::string value;
    if (setting->number) {
      // Only a TOML integer passes: 8.0 and "8" are both refused. The number is turned back into
      // text because apply takes text, and its range is left to apply.
      const auto number = node.value_exact<int64_t>();
      if (!number) {
        return fmt::format("{}: {} wants a whole number without quotes, such as {} = 8",
                           At(path, node.source()), name, name);
      }
      value = std::to_string(*number);
    } else {
      const auto* string = node.as_string();
      if (!string) {
        return fmt::format("{}: {} wants text in quotes, such as {} = \"{}\"",
                           At(path, node.source()), name, name, setting->placeholder);
      }
      value = string->get();
    }
    if (std::string problem = setting->apply(command, value); !problem.empty()) {
      return fmt::format("{}: {}", At(path, node.source()), problem);
    }
  }
  return {};
}

std::string LoadServerConfig(const std::string& path, ServerCommand& command) {
  std::ifstream in(path, std::ios::binary);
  // There is no line to point at yet, so this message names only the file.
  if (!in) return fmt::format("cannot read the configuration file {}", path);
  std::ostringstream text;
  text << in.rdbuf();
  return ApplyServerConfig(text.str(), path, command);
}

}  // namespace handhold::backend
