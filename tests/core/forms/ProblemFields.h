#pragma once

#include "core/forms/FormFigures.h"

#include <string>
#include <vector>

// The fields of a form's problems in their order, as text the test framework
// prints.
inline std::vector<std::string> ProblemFields(const std::vector<TFormProblem>& problems) {
    std::vector<std::string> fields;
    for (const TFormProblem& p : problems)
        fields.push_back(p.Field.toStdString());
    return fields;
}
