// Sarnik layer
