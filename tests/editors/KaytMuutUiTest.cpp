/*
 * Checks the helpers that put rich text in a label and turn numbers, dates and times into text by
 * the application's default locale. The locale tests set that global default through a scope
 * object, so each case starts from the same state and leaves nothing behind.
 */
#include "KaytMuutUi.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>

namespace korvalinjari {
namespace {

TEST(HtmlLabelTest, TextBecomesTheOnlyLineOfTheLabel) {
  QLabel label("old text");
  // Starting from plain text proves that the call itself switches the format.
  label.setTextFormat(Qt::PlainText);
  SetHTMLLabelText(&label, "<b>Kestävyys</b> 0,87");
  EXPECT_EQ(label.textFormat(), Qt::RichText);
  EXPECT_EQ(label.text(), QString::fromUtf8("<b>Kestävyys</b> 0,87"));
  SetHTMLLabelText(&label, "<i>OK</i>");
  EXPECT_EQ(label.text(), QString("<i>OK</i>"));
  // A null label must be tolerated; returning without a crash is the whole check.
  SetHTMLLabelText(nullptr, "ignored");
}

// The application's default locale for one test.
class LocaleScope {
 public:
  explicit LocaleScope(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
  ~LocaleScope() { QLocale::setDefault(FSaved); }

 private:
  // Initialised before the constructor body runs, so it captures the old default locale before the
  // new one is set.
  QLocale FSaved;
};

struct TLocaleNumberCase {
  const char* Locale;
  double Value;
  const char* Plain;     // FloatToStr
  const char* Fixed41;   // FloatToStrF, precision 4, 1 digit (halves to even)
};

TEST(LocaleTextTest, NumbersTakeTheLocalesSeparatorAndNoGrouping) {
  // With precision 4, 1220 still fits as "1220,0", but 12345.6 has five integer digits and turns
  // into "1,235E+04".
  const TLocaleNumberCase cases[] = {
      {"fi_FI", 12.5, "12,5", "12,5"},
      {"fi_FI", 800, "800", "800,0"},
      {"fi_FI", 1220, "1220", "1220,0"},
      {"fi_FI", 12345.6, "12345,6", "1,235E+04"},
      {"fi_FI", -0.25, "-0,25", "-0,2"},
      {"en_GB", 12.5, "12.5", "12.5"},
      {"en_GB", 1234567.25, "1234567.25", "1.235E+06"},
      {"C", 0.1 + 0.2, "0.3", "0.3"},
      {"C", 0, "0", "0.0"},
      {"C", 2.5e-7, "2.5E-07", "0.0"},
  };
  for (const TLocaleNumberCase& c : cases) {
    LocaleScope locale(c.Locale);
    EXPECT_EQ(FloatToStr(c.Value), c.Plain) << c.Locale << " " << c.Value;
    EXPECT_EQ(FloatToStrF(c.Value, 4, 1), c.Fixed41) << c.Locale << " " << c.Value;
  }
}

TEST(LocaleTextTest, DatesAndTimesFollowTheLocale) {
  const TDateTime moment = EncodeDate(2024, 3, 7) + EncodeTime(14, 5, 9, 0);
  {
    LocaleScope locale("fi_FI");
    EXPECT_EQ(DateToStr(moment), "7.3.2024");
    EXPECT_EQ(TimeToStr(moment), "14.05.09");
  }
  {
    LocaleScope locale("en_GB");
    EXPECT_EQ(DateToStr(moment), "07/03/2024");
    EXPECT_EQ(TimeToStr(moment), "14:05:09");
  }
}

}  // namespace
}  // namespace korvalinjari
