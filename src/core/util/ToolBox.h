#pragma once

// The shared text, number, date, validation and file routines in one include.

#include "util/AmountToWords.h"
#include "util/Dates.h"
#include "util/EmailValidator.h"
#include "util/Exceptions.h"
#include "util/Files.h"
#include "util/MsgBox.h"
#include "util/Numbers.h"
#include "util/States.h"
#include "util/Text.h"
#include "util/Validators.h"
