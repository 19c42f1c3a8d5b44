/*
 * Runs the tax table program on the terminal and returns its outcome.
 */
#include "programs/taxmain/taxmain.h"
#include "runtime/terminal/terminal.h"

int main() {
    return jc::run_on_terminal(jc::run_taxmain);
}
