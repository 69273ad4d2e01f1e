#pragma once

#include <QString>
#include <QtGlobal>

// Return figures are summed in whole cents, so that a total is always the
// sum of the lines it adds up (a W-3 equals its W-2s, a 941 its schedule).
using TCents = qint64;

// The stored dollar amount rounded to the cent as the program rounds money.
TCents ToCents(double dollars);
double ToDollars(TCents cents);
// "1234.56", "-0.50": the form's "0.00", without thousands separators.
QString CentsText(TCents cents);
// amount x rate in cents, the product rounded half away from zero; rate as
// thousandths of a percent (12.4 % = 12400) keeps the product exact.
TCents ApplyRate(TCents amount, qint64 milliPercent);
