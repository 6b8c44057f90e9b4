#pragma once
// The main window loaded and shown, its dialogs scripted.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>

#include "mainwindow/Form1.h"
#include "platform/Services.h"

namespace tarvel {

class ShownForm1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<Form1>(s, dialogs);
    form->Form_Load();
    form->show();
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
  }

  SharedState s;
  std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
  std::unique_ptr<Form1> form;
};

}  // namespace tarvel
