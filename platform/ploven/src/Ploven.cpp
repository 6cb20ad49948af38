// Ploven layer
