// Tests of the study module sit in one file per concept beside the code; this one keeps
// the test executable whole until they arrive.
