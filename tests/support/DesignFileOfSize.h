// A design file of a given size, for the tests of the design file's size limit.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace korvalinjari::test {

// The bytes of a design file that the program saved (line breaks CR LF), made exactly `size`
// bytes long by a comment before the end tag of the document element. The comment holds
// `lineFeeds` line breaks of a line feed alone; with `oneCrLf` every other line break of the file
// but its first becomes a line feed alone too. The time of the save is made "23:59:59", the
// longest that a save writes, so that saving the file again never makes it longer by its time.
inline std::string DesignFileOfSize(std::string saved, std::size_t size, std::size_t lineFeeds,
                                    bool oneCrLf) {
  const std::string timeAttribute = " time=\"";
  const std::size_t time = saved.find(timeAttribute);
  EXPECT_NE(time, std::string::npos);
  const std::size_t value = time + timeAttribute.size();
  saved.replace(value, saved.find('"', value) - value, "23:59:59");
  if (oneCrLf) {
    std::string lf;
    for (std::size_t i = 0; i < saved.size(); ++i)
      if (!(saved[i] == '\r' && i + 1 < saved.size() && saved[i + 1] == '\n')) lf += saved[i];
    const std::size_t first = lf.find('\n');
    saved = lf.insert(first, "\r");
  }
  const std::string endTag = "</SelvikMemberXML>";
  const std::size_t end = saved.rfind(endTag);
  EXPECT_NE(end, std::string::npos);
  std::string comment = "<!--" + std::string(lineFeeds, '\n') + "-->";
  EXPECT_LE(saved.size() + comment.size(), size);
  comment.insert(4, size - saved.size() - comment.size(), 'x');
  saved.insert(end, comment);
  EXPECT_EQ(saved.size(), size);
  return saved;
}

}  // namespace korvalinjari::test
