#pragma once

// The shared text, number, date, validation and file routines in one include.

#include "core/util/AmountToWords.h"
#include "core/util/Dates.h"
#include "core/util/EmailValidator.h"
#include "core/util/Exceptions.h"
#include "core/util/Files.h"
#include "core/util/MsgBox.h"
#include "core/util/Numbers.h"
#include "core/util/States.h"
#include "core/util/Text.h"
#include "core/util/Validators.h"
