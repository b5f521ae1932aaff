#include "foundation/runtime/Encodages.h"

#include <gtest/gtest.h>

TEST(Encodages, UTF8ConvertsBothWays)
{
  const String texte = u"é€a\U0001F600";
  const std::vector<Byte> utf8 = TEncoding::UTF8()->GetBytes(texte);
  EXPECT_EQ(utf8, (std::vector<Byte>{0xC3, 0xA9, 0xE2, 0x82, 0xAC, 'a', 0xF0, 0x9F, 0x98, 0x80}));
  EXPECT_EQ(TEncoding::UTF8()->GetString(utf8), texte);
  // A broken sequence becomes the replacement character, not a cut text.
  EXPECT_EQ(TEncoding::UTF8()->GetString(std::vector<Byte>{'a', 0xC3, 'b'}), u"a\uFFFDb");
}
