// Keeps the resource library non-empty before any icon exists.
