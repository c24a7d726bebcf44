// Nothing: the compilation unit of a library whose sources are all left out.
