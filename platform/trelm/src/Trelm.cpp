// Trelm layer
