// The README and the pages in docs/ are read on screens that render Markdown: headings, tables and
// code blocks must stay Markdown. A C++ formatter run over a page once split its headings and
// table rows across lines; these checks catch that, and that clang-format leaves docs/ alone.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace handhold {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = HANDHOLD_TEST_SOURCE_DIR;

std::vector<fs::path> Pages() {
  std::vector<fs::path> pages = {kSource / "README.md"};
  for (const auto& entry : fs::directory_iterator(kSource / "docs")) {
    if (entry.path().extension() == ".md") pages.push_back(entry.path());
  }
  return pages;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Cells of a table row "| a | b |", pipes inside `code` not counted.
int Cells(const std::string& row) {
  int pipes = 0;
  bool inCode = false;
  for (char c : row) {
    if (c == '`') inCode = !inCode;
    if (c == '|' && !inCode) ++pipes;
  }
  return pipes - 1;
}

// Every problem of one page as "line N: what".
std::vector<std::string> Problems(const std::string& text) {
  static const std::regex heading(R"(^#{1,6} \S.*)");
  static const std::regex fence(R"(^ *```[A-Za-z0-9_+-]*$)");
  std::vector<std::string> problems;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  bool inCode = false;
  int tableCells = 0;  // 0 outside a table
  auto problem = [&](const std::string& what) {
    problems.push_back("line " + std::to_string(number) + ": " + what + ": " + line);
  };
  while (std::getline(lines, line)) {
    ++number;
    const size_t first = line.find_first_not_of(' ');
    const std::string trimmed = first == std::string::npos ? "" : line.substr(first);
    if (trimmed.rfind("```", 0) == 0) {
      if (!std::regex_match(line, fence))
        problem("a code fence with more than a language after it");
      inCode = !inCode;
      continue;
    }
    if (inCode) continue;
    // Lines indented four spaces are code (README's scripts have '# comments'), but "##Word" is a
    // heading pushed out of place wherever it stands.
    static const std::regex glued(R"(^#+[^ #].*)");
    if (trimmed.rfind('#', 0) == 0 &&
        ((first < 4 && !std::regex_match(line, heading)) || std::regex_match(trimmed, glued))) {
      problem("a heading needs '#' at the start of the line and a space after the hashes");
    }
    if (trimmed.rfind('|', 0) == 0) {
      if (first != 0 || line.back() != '|') problem("a table row must start and end with '|'");
      if (tableCells == 0) {
        tableCells = Cells(line);
      } else if (Cells(line) != tableCells) {
        problem("a table row with " + std::to_string(Cells(line)) + " cells under a header of " +
                std::to_string(tableCells));
      }
    } else {
      if (tableCells != 0 && !trimmed.empty()) problem("text straight after a table row");
      tableCells = 0;
    }
  }
  if (inCode) problems.push_back("a code block is never closed");
  return problems;
}

TEST(MarkdownPages, TheCheckSeesSplitHeadingsRowsAndFences) {
  EXPECT_TRUE(
      Problems("# Title\n\n| a | b |\n|---|---|\n| 1 | `x|y` |\n\n```json\n{}\n```\n").empty());
  EXPECT_TRUE(Problems("    # a comment in an indented script\n").empty());
  for (const char* broken :
       {"#Title\n", "        ##Conventions\n",
        "| a | b |\n|---|---|\n| 1 | split;\nthe rest | 2 |\n",
        "| a | b |\n|---|---|\n| 1 | 2 | 3 |\n", "```json {\n}\n```\n", "```\nopen\n"}) {
    EXPECT_FALSE(Problems(broken).empty()) << broken;
  }
}

TEST(MarkdownPages, HeadingsTablesAndCodeBlocksAreWellFormed) {
  for (const fs::path& page : Pages()) {
    for (const std::string& p : Problems(ReadAll(page)))
      ADD_FAILURE() << page.filename() << " " << p;
  }
}

TEST(MarkdownPages, ClangFormatLeavesThePagesInDocsAlone) {
  if (std::system("clang-format --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no clang-format";
  for (const fs::path& page : Pages()) {
    if (page.parent_path().filename() != "docs") continue;
    const std::string command = "clang-format '" + page.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string formatted;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
      formatted.append(buffer.data(), n);
    EXPECT_EQ(pclose(pipe), 0) << page;
    EXPECT_TRUE(formatted == ReadAll(page)) << page << " would be changed by clang-format";
  }
}

}  // namespace
}  // namespace handhold
