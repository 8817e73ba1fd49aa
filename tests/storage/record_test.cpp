/*
 * Checks the text form of a record by writing one and reading it back, then by giving the reader
 * cut and malformed texts. A refusal must come back as no value, with its reason in the caller's
 * error string. Every read here allows at most 3 lines.
 */
#include "storage/record.h"

#include <gtest/gtest.h>

namespace {

using storage::Line;

// Three lines fill the limit exactly, and the values include inner spaces and an empty one, which
// must survive the round trip.
const std::vector<Line> kLines = {{"snd", "0"}, {"log", "B7 -Move[2,3]To [3,4]"}, {"empty", ""}};

TEST(Record, WhatIsWrittenReadsBack) {
  const std::string text = storage::write_record("settings", kLines);
  std::string error;
  const auto lines = storage::read_record(text, "settings", 3, error);
  ASSERT_TRUE(lines) << error;
  EXPECT_EQ(*lines, kLines);
}

TEST(Record, AFileCutShortAnywhereIsRefused) {
  const std::string text = storage::write_record("settings", kLines);
  for (std::size_t size = 0; size < text.size(); ++size) {
    std::string error;
    EXPECT_FALSE(storage::read_record(text.substr(0, size), "settings", 3, error)) << size;
    // Every prefix but the empty one, even one lacking only the last byte, must count as cut
    // short, not as a wrong header or a malformed line.
    EXPECT_EQ(error, size == 0 ? "it is empty" : "it is cut short") << size;
  }
}

TEST(Record, BadFilesAreRefusedWithTheirReason) {
  struct Case {
    std::string text;
    const char* error;
  };
  // The length 30 keeps the zero byte and the text after it, where the string would otherwise end.
  // The 300 digits make a line of 304 bytes, over the limit of 256.
  const Case cases[] = {
      {"numbrel scores 1\nend\n", "it is not a numbrel settings file of this version"},
      {"numbrel settings 2\nend\n", "it is not a numbrel settings file of this version"},
      {"\xEF\xBB\xBFnumbrel settings 1\nend\n",
       "it is not a numbrel settings file of this version"},
      {"numbrel settings 1\nsnd\nend\n", "a line is not a name and a value"},
      {"numbrel settings 1\nSnd 1\nend\n", "a line is not a name and a value"},
      {"numbrel settings 1\n 1\nend\n", "a line is not a name and a value"},
      {"numbrel settings 1\nsnd\t1\nend\n", "it holds a control character"},
      {"numbrel settings 1\nsnd 1\r\nend\n", "it holds a control character"},
      {std::string("numbrel settings 1\nsnd 1\0\nend\n", 30), "it holds a control character"},
      {"numbrel settings 1\nsnd " + std::string(300, '9') + "\nend\n",
       "a line is longer than 256 bytes"},
      {"numbrel settings 1\na 1\nb 2\nc 3\nd 4\nend\n", "it has more than 3 lines"},
      {"numbrel settings 1\nend\nsnd 1\n", "it goes on after its end"},
      {"numbrel settings 1\nend\nend\n", "it goes on after its end"},
      {"numbrel settings 1\n" + std::string(100000, '[') + "\nend\n",
       "a line is longer than 256 bytes"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(storage::read_record(c.text, "settings", 3, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text.substr(0, 60);
  }
}

}  // namespace
