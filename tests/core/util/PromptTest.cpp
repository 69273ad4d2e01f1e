#include "core/util/MsgBox.h"

#include <gtest/gtest.h>

TEST(MsgBox, TildesBecomeLineBreaksAndEmptyCaptionIsTheTitle) {
    TScriptedPrompt prompt;
    TPromptScope scope(prompt);
    MsgBox("one~two");
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, QString("one\rtwo"));
    EXPECT_EQ(prompt.Shown[0].Text.split('\r').size(), 2);
    EXPECT_EQ(prompt.Shown[0].Caption, ApplicationTitle());
}

TEST(MsgBox, UnscriptedBoxesAnswerWithTheirDefaultButton) {
    struct Case {
        unsigned flags;
        int answer;
    } cases[] = {
        {mb::OK, id::OK},
        {mb::OKCancel | mb::DefButton2, id::Cancel},
        {mb::YesNo, id::Yes},
        {mb::YesNo | mb::DefButton2, id::No},
        {mb::YesNoCancel | mb::DefButton3, id::Cancel},
    };
    TScriptedPrompt prompt;
    TPromptScope scope(prompt);
    for (const Case& c : cases)
        EXPECT_EQ(MsgBox("q", "c", c.flags | mb::IconQuestion), c.answer) << c.flags;
    prompt.Answers = {id::No};
    EXPECT_EQ(MsgBox("q", "c", mb::YesNo), id::No);
    prompt.AnswerYes = true;
    EXPECT_EQ(MsgBox("q", "c", mb::OKCancel | mb::DefButton2), id::OK);
}
