/*
 * Checks that a scripted message sink records messages and questions in order, and answers
 * questions from the queued yes and no replies. It also checks that a question with no reply
 * queued fails the test.
 */
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "platform/testing/scripted.h"

namespace platform {
namespace {

TEST(ScriptedMessages, RecordsInOrderAndAnswersFromTheScript) {
  ScriptedMessages script;
  script.answerYes();
  script.answerNo();
  messages().message("uno");
  EXPECT_TRUE(messages().ask("¿dos?", "Salir"));
  EXPECT_FALSE(messages().ask("¿tres?"));
  EXPECT_EQ(script.events, (std::vector<Event>{messageEvent("uno"), askEvent("¿dos?", "Salir"),
                                               askEvent("¿tres?")}));
  EXPECT_EQ(script.messageTexts(), (std::vector<std::string>{"uno", "¿dos?", "¿tres?"}));
  // Both queued answers were used.
  EXPECT_TRUE(script.exhausted());
}

TEST(ScriptedMessages, AnUnexpectedQuestionFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedMessages script;
        EXPECT_FALSE(messages().ask("¿inesperada?"));
      },
      "unexpected question");
}

}  // namespace
}  // namespace platform
