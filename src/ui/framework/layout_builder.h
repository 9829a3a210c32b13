// The one builder of declared layouts: it creates a window's controls from its control table,
// places them in twips, gives them the table's captions, fonts, colours and pictures, and
// registers every one on the window under its name and index. The window then finds the controls
// it works with by the same names (BuiltControl).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/framework/control_table.h"
#include "ui/framework/form.h"

class QWidget;

namespace krvg {

// A table that cannot be built as it stands (a container that is not an earlier row, say) or a
// control the window's code asks for that its table lacks.
class LayoutError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Builds every row of the table, in order, on `client` (the window's area that rows without a
// container go into; the window itself when it has no separate area). A row's container is a
// control built earlier from the same table or already registered on the window.
void BuildLayout(Form& form, QWidget* client, const ControlTable& table);

// The control of that name and index on the window, as the type the window's code works with.
// Throws LayoutError naming the window and the control when there is none of that type.
template <class T>
T* BuiltControl(const Form& form, std::string_view name, int index = -1) {
  if (auto* control = form.ControlAs<T>(name, index)) return control;
  std::string what = form.ClassName() + ": no control " + std::string(name);
  if (index >= 0) what += "(" + std::to_string(index) + ")";
  throw LayoutError(what + " of the expected kind in the window's control table");
}

}  // namespace krvg
