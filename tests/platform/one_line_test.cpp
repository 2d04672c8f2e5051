// One-line boxes: a line break that reaches a text box of the application, by the keyboard's
// paste, another insertion or the program, becomes a blank.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QWidget>
#include <memory>

#include "platform/window_setup.h"

namespace platform {
namespace {

TEST(OneLine, EachLineBreakBecomesOneBlank) {
  const std::pair<QString, QString> cases[] = {
      {"", ""},           {"Cuenca", "Cuenca"},  {"a\r\nb", "a b"},       {"a\nb", "a b"},
      {"a\rb", "a b"},    {"a\n\rb", "a  b"},    {"\r\n\r\n", "  "},      {"fin\n", "fin "},
      {"Año\r\n€", "Año €"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(oneLine(text), expected) << text.toStdString();
}

class Boxes : public ::testing::Test {
 protected:
  void paste(QLineEdit& box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
  }
  QWidget window;
};

// A box built now, on its own or in a window, before any event reaches it.
TEST_F(Boxes, ATextSetByTheProgramHoldsNoLineBreak) {
  auto* inWindow = new QLineEdit(&window);
  inWindow->setText("Cuenca\r\ndel Duero");
  EXPECT_EQ(inWindow->text(), "Cuenca del Duero");
  const auto alone = std::make_unique<QLineEdit>("uno\ndos");
  EXPECT_EQ(alone->text(), "uno dos");
  auto* later = new QLineEdit;
  later->setParent(&window);
  later->setText("/datos/\ninforme.txt");
  EXPECT_EQ(later->text(), "/datos/ informe.txt");
}

// The boxes inside other controls are taken on too: spin boxes, an editable combo box, and
// one made editable later.
TEST_F(Boxes, TheBoxesOfOtherControlsHoldNoLineBreak) {
  auto* spin = new QSpinBox(&window);
  auto* decimal = new QDoubleSpinBox(&window);
  auto* combo = new QComboBox(&window);
  combo->setEditable(true);
  auto* later = new QComboBox(&window);
  window.show();
  later->setEditable(true);
  for (QLineEdit* box : {spin->findChild<QLineEdit*>(), decimal->findChild<QLineEdit*>(), combo->lineEdit(),
                         later->lineEdit()}) {
    ASSERT_NE(box, nullptr);
    box->setText("a\r\nb");
    EXPECT_EQ(box->text(), "a b");
  }
}

// The keyboard's paste in the middle of a text keeps the cursor after what it pasted and
// the box marked as edited; any other insertion the same.
TEST_F(Boxes, APastedOrInsertedLineBreakBecomesABlank) {
  auto* box = new QLineEdit(&window);
  box->setText("Ajuste ()");
  box->setCursorPosition(8);
  box->setModified(false);
  paste(*box, "de\r\nprueba\n");
  EXPECT_EQ(box->text(), "Ajuste (de prueba )");
  EXPECT_EQ(box->cursorPosition(), 18);
  EXPECT_TRUE(box->isModified());

  // Any other insertion, as a drop or an input method makes.
  box->clear();
  box->insert("C:\\datos\r\ninforme.txt");
  EXPECT_EQ(box->text(), "C:\\datos informe.txt");
  EXPECT_EQ(box->cursorPosition(), 20);
}

// A masked box's mask takes no line break: it is never held.
TEST_F(Boxes, AMaskedBoxHoldsNoLineBreak) {
  auto* box = new QLineEdit(&window);
  box->setInputMask("XXXXXX");
  paste(*box, "12\r\n34");
  EXPECT_FALSE(box->text().contains('\n'));
  EXPECT_FALSE(box->text().contains('\r'));
  EXPECT_TRUE(box->text().startsWith("12"));
}

}  // namespace
}  // namespace platform
