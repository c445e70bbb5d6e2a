#include "PictureField.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <utility>
#include <vector>

#include "Exceptions.h"
#include "MessageBeep.h"
#include "PictureLabel.h"

namespace korvalinjari {
namespace {

// Every refused entry is recorded instead of shown.
class PictureFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FSaved = SetEntryFieldErrorHandler([this](TPictureField* field, int code, const std::string&) {
      EXPECT_EQ(field, &Field);
      Errors.push_back(code);
    });
    QObject::connect(&Field, &TPictureField::AfterExit, [this](QObject*) { ++Exits; });
  }
  void TearDown() override { SetEntryFieldErrorHandler(std::move(FSaved)); }

  TPictureField Field;
  std::vector<int> Errors;
  int Exits = 0;
  TEntryFieldErrorHandler FSaved;
};

// The partial-factor fields: 2 decimals, 4 characters shown, 0 to 10. A longer text is taken
// whole and checked, never cut to the characters shown.
TEST_F(PictureFieldTest, ChecksNumbersAgainstTheirRangeWhenLeft) {
  Field.SetDataType(TPictureFieldType::Float);
  Field.SetPictureMask("#.##");
  Field.SetRangeLo("0");
  Field.SetRangeHi("10");
  EXPECT_GT(Field.maxLength(), 4);
  EXPECT_EQ(Field.DecimalPlaces(), 2);
  struct {
    const char* text;
    int code;
  } cases[] = {{"1.1", 0},  {"1,15", 0},           {"10", 0},
               {"0", 0},    {"10.1", oeRangeError}, {"-0.1", oeRangeError},
               {"", oeInvalidNumber}, {"1.x", oeInvalidNumber}, {"1e2", oeInvalidNumber},
               {"100", oeRangeError}, {"0010.00", 0}, {"10.004", 0}, {"10.006", oeRangeError}};
  for (const auto& c : cases) {
    Field.setText(c.text);
    EXPECT_EQ(Field.Validate(), c.code) << c.text;
  }
  Field.setText("1.1");
  Field.setModified(true);
  Field.DoExit();
  EXPECT_EQ(Field.text(), "1.10");  // shown in the field's format, still marked modified
  EXPECT_TRUE(Field.isModified());
  Field.setText("11");
  Field.DoExit();
  EXPECT_EQ(Field.text(), "11");  // refused contents stay for the user to mend
  EXPECT_EQ(Errors, (std::vector<int>{oeRangeError}));
  EXPECT_EQ(Exits, 2);  // the handler of AfterExit asks IsValid itself
  EXPECT_FALSE(Field.IsValid());
}

TEST_F(PictureFieldTest, IntegerAndTextFields) {
  Field.SetDataType(TPictureFieldType::Integer);
  Field.SetPictureMask("####");
  Field.SetRangeLo("0");
  Field.SetRangeHi("9999");
  Field.SetAsFloat(1234.6);  // an integer field shows no decimals
  EXPECT_EQ(Field.text(), "1235");
  EXPECT_EQ(Field.AsInteger(), 1235);
  EXPECT_FALSE(Field.isModified());
  Field.setText("12.5");
  EXPECT_EQ(Field.Validate(), oeInvalidNumber);
  EXPECT_THROW(Field.AsInteger(), EConvertError);
  Field.setText("10000");  // a digit too many: out of range, not cut to 1000
  EXPECT_EQ(Field.text(), "10000");
  EXPECT_EQ(Field.Validate(), oeRangeError);

  // A text field takes its mask's characters, whichever is set first.
  TPictureField text;
  text.SetPictureMask(std::string(69, 'X'));
  EXPECT_EQ(text.maxLength(), 69);
  text.SetAsString("Pile wall 1");
  EXPECT_EQ(text.Validate(), 0);
  EXPECT_EQ(text.AsString(), "Pile wall 1");
  text.SetAsString(std::string(80, 'p'));
  EXPECT_EQ(text.AsString(), std::string(69, 'p'));
  TPictureField number;
  number.SetPictureMask("###");
  EXPECT_EQ(number.maxLength(), 3);
  number.SetDataType(TPictureFieldType::Float);
  EXPECT_GT(number.maxLength(), 3);
}

TEST_F(PictureFieldTest, ALimitThatIsNoNumberIsARangeError) {
  Field.SetDataType(TPictureFieldType::Float);
  Field.SetRangeLo("ten");
  Field.setText("5");
  EXPECT_EQ(Field.Validate(), oeRangeError);
  EXPECT_EQ(Field.RangeLo(), "ten");
}

TEST(PictureFieldRange, BoundsSetAtRunTimeKeepTheEnabledState) {
  TPictureField field;
  field.SetDataType(TPictureFieldType::Float);
  field.SetRangeLo("25");
  SetFieldRangeLoFromValue(&field, 0, 10);
  EXPECT_EQ(field.RangeLo(), "10");
  EXPECT_TRUE(field.isEnabled());
  field.setEnabled(false);
  SetFieldRange(1, &field, "99.5");
  EXPECT_EQ(field.RangeHi(), "99.5");
  EXPECT_FALSE(field.isEnabled());
  SetFieldRange(2, &field, "1");  // any other mode: nothing
  EXPECT_EQ(field.RangeLo(), "10");
  EXPECT_EQ(field.RangeHi(), "99.5");
  SetFieldRangeLoFromValue(&field, 2, 12.345);
  EXPECT_EQ(field.RangeLo(), "12.35");
  EXPECT_THROW(SetFieldRangeLoFromValue(&field, 128, 1), ERangeError);
  SetFieldRangeLoFromValue(nullptr, 0, 1);  // no field: nothing
}

TEST(PictureFieldBeep, WithoutAHandlerARefusedEntryBeeps) {
  std::vector<uint32_t> beeps;
  auto saved = SetMessageBeepHook([&](uint32_t kind) { beeps.push_back(kind); });
  auto savedHandler = SetEntryFieldErrorHandler(nullptr);
  TPictureField field;
  field.SetDataType(TPictureFieldType::Integer);
  field.setText("x");
  field.DoExit();
  SetEntryFieldErrorHandler(std::move(savedHandler));
  SetMessageBeepHook(std::move(saved));
  EXPECT_EQ(beeps, (std::vector<uint32_t>{MB_ICONHAND}));
}

// A window as the forms have them: two factor fields, a drop-down box, an OK button and a Close
// button that may be pressed while a field holds a refused value. Refused contents are reported
// in a modal window of their own, which takes the focus while it is open, as the program's
// message does; the user answers it at once, and the window is activated again a moment later,
// as a window manager does.
class RefusedFieldFocusTest : public ::testing::Test {
 protected:
  RefusedFieldFocusTest() {
    auto* layout = new QVBoxLayout(&Form);
    for (TPictureField* f : {First, Next}) {
      f->SetDataType(TPictureFieldType::Float);
      f->SetPictureMask("##.##");
      f->SetRangeLo("0.01");
      f->SetRangeHi("10");
      f->SetAsFloat(1.2);
      layout->addWidget(f);
    }
    Box->addItems({"A", "B", "C"});
    layout->addWidget(Box);
    layout->addWidget(OkBtn);
    layout->addWidget(CloseBtn);
    LetTakeFocusFromRefusedField(CloseBtn);
    QObject::connect(Next, &TPictureField::AfterExit, [this](QObject*) { ++NextExits; });
    QObject::connect(OkBtn, &QPushButton::clicked, [this] { ++OkClicks; });
    FSaved =
        SetEntryFieldErrorHandler([this](TPictureField*, int, const std::string&) { Report(); });
    Form.show();
    QApplication::setActiveWindow(&Form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
  }
  ~RefusedFieldFocusTest() override { SetEntryFieldErrorHandler(std::move(FSaved)); }

  // A message about the entry, answered at once.
  void Report() {
    ++Reports;
    ShowAMessage();
  }
  // A message in a modal window of its own, answered at once; the form is activated again a
  // moment later.
  void ShowAMessage() {
    QDialog message(&Form);
    QTimer::singleShot(0, &message, [this, &message] {
      if (FOnMessage) FOnMessage();
      message.accept();
    });
    message.exec();
    QTimer::singleShot(0, &Form, [this] { Form.activateWindow(); });
  }

  // The user types into the field with the focus.
  static void Type(const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  QWidget Form;
  TPictureField* First = new TPictureField;
  TPictureField* Next = new TPictureField;
  QComboBox* Box = new QComboBox;
  QPushButton* OkBtn = new QPushButton("OK");
  QPushButton* CloseBtn = new QPushButton("Close");
  int Reports = 0;
  int NextExits = 0;
  int OkClicks = 0;
  // What the user does while a message is open, before answering it.
  std::function<void()> FOnMessage;

 private:
  TEntryFieldErrorHandler FSaved;
};

// After the message the refused field holds the focus with its text selected, so that the
// correction is typed over it, and the next field has neither changed nor been left. The click
// that tried to leave does nothing where it was given: OK is not pressed, and the box does not
// open its list, which would take the correction.
TEST_F(RefusedFieldFocusTest, TheCorrectionLandsInTheRefusedField) {
  struct TCase {
    const char* Name;
    std::function<void()> Leave;
  } cases[] = {
      {"Tab", [] { Press(Qt::Key_Tab); }},
      {"a click into the next field", [this] { QTest::mouseClick(Next, Qt::LeftButton); }},
      {"a click on OK", [this] { QTest::mouseClick(OkBtn, Qt::LeftButton); }},
      {"a click on a drop-down box", [this] { QTest::mouseClick(Box, Qt::LeftButton); }},
  };
  for (const TCase& c : cases) {
    First->SetAsFloat(1.2);
    Next->SetAsFloat(1.2);
    Box->setCurrentIndex(0);
    First->setFocus();
    First->selectAll();
    Reports = NextExits = OkClicks = 0;
    Type("0");
    c.Leave();
    QApplication::processEvents();
    EXPECT_EQ(Reports, 1) << c.Name;
    EXPECT_EQ(QApplication::focusWidget(), First) << c.Name;
    EXPECT_EQ(First->selectedText(), "0") << c.Name;
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.Name;
    Type("1.05");
    Press(Qt::Key_Tab);
    EXPECT_EQ(First->text(), "1.05") << c.Name;
    EXPECT_EQ(Next->text(), "1.20") << c.Name;
    EXPECT_EQ(QApplication::focusWidget(), Next) << c.Name;
    EXPECT_EQ(Reports, 1) << c.Name;
    EXPECT_EQ(NextExits, 0) << c.Name;
    EXPECT_EQ(OkClicks, 0) << c.Name;
    EXPECT_EQ(Box->currentIndex(), 0) << c.Name;
  }
  // Once the field holds an accepted value, the box opens at a click as ever.
  QTest::mouseClick(Box, Qt::LeftButton);
  EXPECT_EQ(QApplication::activePopupWidget(), Box->view()->window());
  Box->hidePopup();
}

// A field whose exit tells the user about an accepted entry (a warning) takes the focus back
// as well, the entry kept and selected; left again unchanged, it lets the focus go.
TEST_F(RefusedFieldFocusTest, AFieldWhoseExitToldOfItsEntryTakesTheFocusBack) {
  QObject::connect(First, &TPictureField::AfterExit, [this] {
    if (First->isModified() && First->IsValid() && First->AsFloat() < 1) {
      Report();
      First->KeepFocusAfterExit();
    }
    First->setModified(false);
  });
  for (const std::function<void()>& leave :
       std::vector<std::function<void()>>{[] { Press(Qt::Key_Tab); },
                                          [this] { QTest::mouseClick(Box, Qt::LeftButton); }}) {
    First->setFocus();
    First->selectAll();
    Reports = 0;
    Type("0.5");
    leave();
    QApplication::processEvents();
    EXPECT_EQ(Reports, 1);
    EXPECT_EQ(QApplication::focusWidget(), First);
    EXPECT_EQ(First->selectedText(), "0.50");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Next);
    EXPECT_EQ(First->text(), "0.50");
    EXPECT_EQ(Reports, 1);
  }
}

// The refused field lets the focus go when it is hidden or disabled by what its exit does; the
// report comes all the same.
TEST_F(RefusedFieldFocusTest, TheFocusGoesWhereTheFieldMayNotHoldIt) {
  struct TCase {
    const char* Name;
    std::function<void()> Prepare;
    std::function<void()> Leave;
    QWidget* Focus;
  } cases[] = {
      {"hidden on exit",
       [this] {
         QObject::connect(First, &TPictureField::AfterExit, First, &QWidget::hide,
                          Qt::SingleShotConnection);
       },
       [] { Press(Qt::Key_Tab); }, Next},
      {"disabled on exit",
       [this] {
         QObject::connect(First, &TPictureField::AfterExit, First,
                          [this] { First->setEnabled(false); }, Qt::SingleShotConnection);
       },
       [] { Press(Qt::Key_Tab); }, Next},
  };
  for (const TCase& c : cases) {
    First->show();
    First->setEnabled(true);
    First->setFocus();
    First->selectAll();
    Reports = 0;
    c.Prepare();
    Type("abc");
    c.Leave();
    QApplication::processEvents();
    EXPECT_EQ(Reports, 1) << c.Name;
    EXPECT_EQ(QApplication::focusWidget(), c.Focus) << c.Name;
  }
}

// A click on the Close button while the field holds refused contents: the button takes the
// focus without a report, so that no message opens between the press and the release of the
// click (the user lets the mouse go while it would be open, and a modal message would take the
// release), and the click goes through at once. The contents stay in the field.
TEST_F(RefusedFieldFocusTest, AClickOnCloseGoesThroughWithoutAReport) {
  int closeClicks = 0;
  QObject::connect(CloseBtn, &QPushButton::clicked, [&closeClicks] { ++closeClicks; });
  QWindow* window = Form.windowHandle();
  ASSERT_NE(window, nullptr);
  const QPoint at = CloseBtn->mapTo(&Form, CloseBtn->rect().center());
  // The user's release, while a message is open if one is.
  bool released = false;
  const auto release = [&] {
    if (released) return;
    released = true;
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
  };
  FOnMessage = release;
  First->setFocus();
  First->selectAll();
  Type("abc");
  QTest::mousePress(window, Qt::LeftButton, {}, at);
  release();
  QApplication::processEvents();
  FOnMessage = nullptr;
  EXPECT_EQ(Reports, 0);
  EXPECT_EQ(closeClicks, 1);
  EXPECT_EQ(QApplication::focusWidget(), CloseBtn);
  EXPECT_EQ(First->text(), "abc");
}

// An accepted entry that its exit reports (a value below a recommended minimum): after the
// message the field the focus went to has its text selected, however it was reached, so that the
// value typed next replaces its text instead of being added to it.
TEST_F(RefusedFieldFocusTest, AfterAMessageAboutAnAcceptedEntryTheNextFieldIsTypedOver) {
  int messages = 0;
  QObject::connect(First, &TPictureField::AfterExit, &Form, [this, &messages](QObject*) {
    ++messages;
    ShowAMessage();
  });
  const std::pair<const char*, std::function<void()>> leaves[] = {
      {"Tab", [] { Press(Qt::Key_Tab); }},
      {"a click into the next field", [this] { QTest::mouseClick(Next, Qt::LeftButton); }},
  };
  for (const auto& [name, leave] : leaves) {
    SCOPED_TRACE(name);
    Next->SetAsFloat(2);
    First->setFocus();
    First->SetAsFloat(1.2);
    First->selectAll();
    messages = 0;
    Type("0.5");
    leave();
    QApplication::processEvents();
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(Reports, 0);
    ASSERT_EQ(QApplication::focusWidget(), Next);
    EXPECT_EQ(First->text(), "0.50");
    EXPECT_EQ(Next->selectedText(), "2.00");
    Type("1.5");
    EXPECT_EQ(Next->text(), "1.5");
  }
  // Without a message a click places the cursor where it falls, as ever.
  QObject::disconnect(First, &TPictureField::AfterExit, &Form, nullptr);
  First->setFocus();
  Next->SetAsFloat(2);
  QTest::mouseClick(Next, Qt::LeftButton, {}, QPoint(Next->width() - 3, Next->height() / 2));
  QApplication::processEvents();
  EXPECT_EQ(Next->selectedText(), "");
}

TEST(PictureLabel, ShowsValuesThroughItsMask) {
  TPictureLabel label;
  label.SetPictureMask("XXXX.X");
  label.SetAsFloat(1234.56);
  EXPECT_EQ(label.text(), "1234.6");
  label.SetAsFloat(-0.04);
  EXPECT_EQ(label.text(), "0.0");
  label.SetPictureMask("XXXXX");
  label.SetAsFloat(2.5);
  EXPECT_EQ(label.text(), "2");  // halves to even
  label.SetNotApplicable();
  EXPECT_EQ(label.text(), "-   ");
}

}  // namespace
}  // namespace korvalinjari
