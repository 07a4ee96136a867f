# Writes the bytes of INPUT to OUTPUT as one string literal, which compiles far faster than a list of numbers.
file(READ "${INPUT}" bytes HEX)
string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
file(WRITE "${OUTPUT}" "#include \"embedded/${FUNCTION}.h\"
std::span<const std::uint8_t> quorvale::embedded::${FUNCTION}() {
    alignas(16) static const std::uint8_t BYTES[] = \"${bytes}\";
    return {BYTES, sizeof BYTES - 1};
}
")
