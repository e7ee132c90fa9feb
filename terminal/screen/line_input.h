// Reads and discards one line of standard input (through Enter), as a prompt's answer.
#pragma once

// Returns at the end of the line or of the input; a failed read raises an InOutError.
void ReadAndDiscardLine();
